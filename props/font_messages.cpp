// WM_SETFONT, WM_GETFONT and WM_ENABLE: the font is remembered for the display runtime, which
// draws the text with it; enabling and disabling change the control's look.
#include "control/record_access.h"
#include "props/repaint.h"
#include "props/text_messages.h"

void OnSetFont(HCTL hctl, USHORT hfont) {
  DerefRecord(hctl)->hFont = hfont;
}

LONG OnGetFont(HCTL hctl) {
  return DerefRecord(hctl)->hFont;
}

void OnEnable(HWND hwnd) {
  Repaint(hwnd);
}
