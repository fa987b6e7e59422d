// Text: a new text through WM_SETTEXT, unless it is already the one shown.
#include <string_view>

#include "control/record_access.h"
#include "props/set_handlers.h"
#include "win16/user.h"

LONG OnSetTextProperty(HCTL hctl, HWND hwnd, LONG value) {
  if (hwnd == 0) return 0;
  const RealInputData* rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return 0;
  // One character more than a text holds is enough to tell a longer string from the text.
  const std::string_view text = win16::FarString(static_cast<FARPTR>(value), kTextCapacity + 1);
  // The comparison is with the formatted text: 5 assigned to a control showing 5.00 goes on.
  if (text == std::string_view(TextBuffer(rec))) return 0;
  SendMessage(hwnd, WM_SETTEXT, 0, value);
  return 0;
}
