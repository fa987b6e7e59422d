#include "numtext/locale.h"

#include "numtext/number_text.h"
#include "win16/kernel.h"

namespace {

constexpr const char* kSection = "intl";

char ReadFirstChar(LPCSTR key, LPCSTR fallback) {
  char value[kLocaleStringSize];
  GetProfileString(kSection, key, fallback, value, kLocaleStringSize);
  return value[0];
}

}  // namespace

char ReadDecimalChar() {
  return ReadFirstChar("sDecimal", ".");
}

char ReadThousandsChar() {
  return ReadFirstChar("sThousand", ",");
}

void ReadCurrencySymbol(char (&symbol)[kLocaleStringSize]) {
  GetProfileString(kSection, "sCurrency", "$", symbol, kLocaleStringSize);
}

void ReadPassedSymbol(SHORT moneyFormat, char decimal, char (&passed)[kLocaleStringSize]) {
  char symbol[kLocaleStringSize];
  ReadCurrencySymbol(symbol);
  PassedOverSymbol(moneyFormat != 0, decimal, symbol, passed);
}

INT ReadCurrencyFormat() {
  return GetProfileInt(kSection, "iCurrency", 0);
}

INT ReadNegativeCurrencyFormat() {
  return GetProfileInt(kSection, "iNegCurr", 0);
}

INT ReadCurrencyDigits() {
  return GetProfileInt(kSection, "iCurrDigits", 2);
}

INT ReadDecimalDigits() {
  return GetProfileInt(kSection, "iDigits", 2);
}
