#include "edit/caret_steps.h"

#include <cstring>

#include "edit/edit_record.h"
#include "numtext/format_display_text.h"

SHORT IsDigitBeforeCaret(HCTL hctl) {
  const RealInputData* rec = DerefRecord(hctl);
  if (rec->SelStart <= 0) return 0;
  return IsDigitChar(TextBuffer(rec)[rec->SelStart - 1]) ? 1 : 0;
}

SHORT IsDigitAtCaret(HCTL hctl) {
  const RealInputData* rec = DerefRecord(hctl);
  if (rec->SelStart >= TextLength(rec)) return 0;
  return IsDigitChar(TextBuffer(rec)[rec->SelStart]) ? 1 : 0;
}

LONG NextDigitFrom(const char* text, LONG caret) {
  const LONG length = static_cast<LONG>(strnlen(text, kTextCapacity));
  if (caret < 0) caret = 0;
  while (caret < length && !IsDigitChar(text[caret])) ++caret;
  return caret > length ? length : caret;
}

void SkipToDigit(HCTL hctl) {
  RealInputData* rec = DerefRecord(hctl);
  rec->SelStart = NextDigitFrom(TextBuffer(rec), rec->SelStart);
}

void ReformatAtCaret(HCTL hctl, HWND hwnd) {
  const RealInputData* rec = DerefRecord(hctl);
  FormatDisplayText(hctl, hwnd, CaretSeparatorOffset(hctl, rec));
}
