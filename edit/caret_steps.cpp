/*
 * Tells the amount's digits from those of the currency symbol and steps the caret by that test.
 * The control-level functions fetch the symbol for the current style and decimal character, then
 * pass it with the text to IsAmountDigitAt or NextDigitFrom.
 */
#include "edit/caret_steps.h"

#include <cstring>

#include "edit/edit_record.h"
#include "numtext/format_display_text.h"
#include "numtext/locale.h"
#include "numtext/number_text.h"

namespace {

// The currency symbol that the control's reading passes over, in its style and locale.
void ReadControlPassedSymbol(const RealInputData* rec, char (&passed)[kLocaleStringSize]) {
  ReadPassedSymbol(rec->MoneyFormat, ReadDecimalChar(), passed);
}

}  // namespace

bool IsAmountDigitAt(const char* text, LONG at, const char* passed) {
  // The sign test comes first, so a negative index neither reads the text nor becomes a huge
  // size_t.
  return at >= 0 && IsDigitChar(text[at]) &&
         !InsidePassedSymbol(text, static_cast<size_t>(at), passed);
}

SHORT IsDigitBeforeCaret(HCTL hctl) {
  const RealInputData* rec = DerefRecord(hctl);
  if (rec->SelStart <= 0) return 0;
  char passed[kLocaleStringSize];
  ReadControlPassedSymbol(rec, passed);
  return IsAmountDigitAt(TextBuffer(rec), rec->SelStart - 1, passed) ? 1 : 0;
}

SHORT IsDigitAtCaret(HCTL hctl) {
  const RealInputData* rec = DerefRecord(hctl);
  if (rec->SelStart >= TextLength(rec)) return 0;
  char passed[kLocaleStringSize];
  ReadControlPassedSymbol(rec, passed);
  return IsAmountDigitAt(TextBuffer(rec), rec->SelStart, passed) ? 1 : 0;
}

// With passed "R1", caret 0 in "R1 5" goes to 3, over the symbol's own 1.
LONG NextDigitFrom(const char* text, LONG caret, const char* passed) {
  const LONG length = static_cast<LONG>(strnlen(text, kTextCapacity));
  if (caret < 0) caret = 0;
  while (caret < length && !IsAmountDigitAt(text, caret, passed)) ++caret;
  // A caret that started beyond the text skips the loop and is brought back to its end.
  return caret > length ? length : caret;
}

void SkipToDigit(HCTL hctl) {
  RealInputData* rec = DerefRecord(hctl);
  char passed[kLocaleStringSize];
  ReadControlPassedSymbol(rec, passed);
  rec->SelStart = NextDigitFrom(TextBuffer(rec), rec->SelStart, passed);
}

void ReformatAtCaret(HCTL hctl, HWND hwnd) {
  const RealInputData* rec = DerefRecord(hctl);
  FormatDisplayText(hctl, hwnd, CaretSeparatorOffset(hctl, rec));
}
