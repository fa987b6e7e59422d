/*
 * Checks a text character by character against digits, sign marks and freshly read locale
 * characters, stopping at the first misfit.
 */
#include "numtext/invalid_char.h"

#include "numtext/locale.h"

bool HoldsInvalidChar(const char* text, char thousands, char decimal, char currencyFirst) {
  for (const char* p = text; *p != '\0'; ++p) {
    const char c = *p;
    const bool allowed = (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '(' || c == ')' ||
                         c == decimal || c == thousands || c == currencyFirst;
    if (!allowed) return true;
  }
  return false;
}

SHORT HasInvalidChar(LPCSTR text) {
  const char thousands = ReadThousandsChar();
  const char decimal = ReadDecimalChar();
  char symbol[kLocaleStringSize];
  ReadCurrencySymbol(symbol);
  // An empty locale value arrives as NUL, which the loop never compares, so it admits nothing.
  return HoldsInvalidChar(text, thousands, decimal, symbol[0]) ? 1 : 0;
}
