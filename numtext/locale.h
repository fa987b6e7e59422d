// The [intl] settings of WIN.INI that the number text engine uses. Nothing is cached: every call
// reads the profile afresh, so a change of the file shows at the next operation. String keys go
// through a 4-byte buffer as the control has always read them, so a longer value arrives cut to
// its first 3 characters and an empty value yields the NUL character. Each read is one call of
// GetProfileString or GetProfileInt, written out where it is used, since a formatting pass
// makes six of them.
#pragma once

#include "win16/kernel.h"
#include "win16/types.h"

// Room for a currency symbol: up to 3 characters and the NUL.
constexpr int kLocaleStringSize = 4;

// The section the keys live in.
inline constexpr const char* kIntlSection = "intl";

// The first character of a string key's value, or of its default.
inline char ReadFirstChar(LPCSTR key, LPCSTR fallback) {
  char value[kLocaleStringSize];
  GetProfileString(kIntlSection, key, fallback, value, kLocaleStringSize);
  return value[0];
}

// The first character of sDecimal (default ".").
inline char ReadDecimalChar() {
  return ReadFirstChar("sDecimal", ".");
}
// The first character of sThousand (default ",").
inline char ReadThousandsChar() {
  return ReadFirstChar("sThousand", ",");
}
// sCurrency cut to 3 characters (default "$"), NUL-terminated in symbol.
inline void ReadCurrencySymbol(char (&symbol)[kLocaleStringSize]) {
  GetProfileString(kIntlSection, "sCurrency", "$", symbol, kLocaleStringSize);
}
// sCurrency as the reading of a display text passes over it for a control in money style
// (moneyFormat nonzero) or decimal style: PassedOverSymbol of the symbol ReadCurrencySymbol gives.
void ReadPassedSymbol(SHORT moneyFormat, char decimal, char (&passed)[kLocaleStringSize]);
// iCurrency (default 0); only whether it exceeds 1 matters: a space between symbol and number.
inline INT ReadCurrencyFormat() {
  return GetProfileInt(kIntlSection, "iCurrency", 0);
}
// iNegCurr (default 0): the money layout.
inline INT ReadNegativeCurrencyFormat() {
  return GetProfileInt(kIntlSection, "iNegCurr", 0);
}
// iCurrDigits (default 2): decimals in money style when the control asks for the locale's.
inline INT ReadCurrencyDigits() {
  return GetProfileInt(kIntlSection, "iCurrDigits", 2);
}
// iDigits (default 2): decimals in decimal style when the control asks for the locale's.
inline INT ReadDecimalDigits() {
  return GetProfileInt(kIntlSection, "iDigits", 2);
}
