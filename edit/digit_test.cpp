// Where a digit typed without a selection may go: onto a digit, which it overwrites; onto the
// amount's decimal character or at the separator index, where it grows the integer part; or at
// the end of a text shown without decimals. Anywhere else (a sign, a parenthesis, the currency
// symbol, a space, a thousands character, the end of a text with decimals) it is refused.
#include <cstring>

#include "edit/caret_steps.h"
#include "edit/char_steps.h"
#include "edit/edit_record.h"
#include "numtext/decimal_char_index.h"
#include "numtext/locale.h"
#include "numtext/number_text.h"

bool CanTypeDigitAt(const char* text, LONG caret, SHORT decimalPlaces, char decimal,
                    const char* symbol) {
  const LONG length = static_cast<LONG>(strnlen(text, kTextCapacity));
  const char at = caret >= 0 && caret < length ? text[caret] : '\0';
  // The symbol the reading passes over is no place for a digit, its own digits and decimal
  // character included.
  if (at != '\0' && InsidePassedSymbol(text, static_cast<size_t>(caret), symbol)) return false;
  if (IsDigitChar(at)) return true;
  if (at != '\0' && at == decimal) return true;
  if (caret >= length && decimalPlaces == 0) return true;
  return caret == FindAmountDecimal(text, decimal, symbol);
}

SHORT CanTypeDigitAtCaret(HCTL hctl) {
  const RealInputData* rec = DerefRecord(hctl);
  const char decimal = ReadDecimalChar();
  char symbol[kLocaleStringSize];
  ReadPassedSymbol(rec->MoneyFormat, decimal, symbol);
  return CanTypeDigitAt(TextBuffer(rec), rec->SelStart, rec->DecimalPlaces, decimal, symbol) ? 1
                                                                                             : 0;
}
