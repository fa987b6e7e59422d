// Text: a new text through WM_SETTEXT, unless it is already the one shown.
#include <cstring>

#include "control/record_access.h"
#include "props/set_handlers.h"
#include "win16/user.h"

LONG OnSetTextProperty(HCTL hctl, HWND hwnd, LONG value) {
  if (hwnd == 0) return 0;
  const RealInputData* rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return 0;
  const char* text = static_cast<const char*>(MapSL(static_cast<FARPTR>(value)));
  // The comparison is with the formatted text: 5 assigned to a control showing 5.00 goes on.
  if (std::strcmp(text != nullptr ? text : "", TextBuffer(rec)) == 0) return 0;
  SendMessage(hwnd, WM_SETTEXT, 0, value);
  return 0;
}
