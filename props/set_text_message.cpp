// WM_SETTEXT: every new text from outside the keyboard comes in here, from the Text and
// SelText assignments, the paste keys, the link partners and any other sender.
#include <cstring>

#include "contracts/display_runtime.h"
#include "control/fire_change.h"
#include "control/record_access.h"
#include "numtext/format_display_text.h"
#include "numtext/invalid_char.h"
#include "props/invalid_set_text.h"
#include "props/repaint.h"
#include "props/selection_bounds.h"
#include "props/text_messages.h"
#include "win16/user.h"

namespace {

// The sender's string, at most its first 1024 characters; the string itself stays as it is.
void CopyOffered(LONG lp, char* out) {
  const std::string_view sent = win16::FarString(static_cast<FARPTR>(lp), kTextCapacity);
  const size_t length = sent.size();
  if (length > 0) std::memcpy(out, sent.data(), length);
  out[length] = '\0';
}

// Stores text in place of the current one and formats it with the caret at the decimal
// character. False when the control has lost its text block meanwhile.
bool StoreText(HCTL hctl, HWND hwnd, const char* text) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return false;
  KOCLEARTEXT(rec->lpText, kTextCapacity);
  char* buffer = TextBuffer(rec);
  std::strcpy(buffer, text);
  FormatDisplayText(hctl, hwnd, 0);
  if (IsWindow(hwnd)) {
    TXTUPDATETEXTPOSITION(hwnd, hctl);
    Repaint(hwnd);
  }
  rec = DerefRecord(hctl);
  rec->SelLength = 0;
  // Before the control is created the text is not formatted and the caret stays; it must still
  // stand inside the new text.
  rec->SelStart = ClampCaret(rec->SelStart, static_cast<LONG>(std::strlen(buffer)));
  return true;
}

}  // namespace

LONG OnSetText(HCTL hctl, HWND hwnd, LONG lp) {
  char offered[kTextBufferSize];
  CopyOffered(lp, offered);
  const char* text = offered;
  char corrected[kTextBufferSize];
  if (HasInvalidChar(offered) != 0) {
    if (FireInvalidSetText(hctl, offered, corrected) != 0) return 0;
    // The program's event code may have destroyed the control.
    if (!IsWindow(hwnd)) return 0;
    text = corrected;
  }
  if (!StoreText(hctl, hwnd, text)) return 0;
  FireChange(hctl);
  return 0;
}
