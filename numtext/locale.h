// The [intl] settings of WIN.INI that the number text engine uses. Nothing is cached: every call
// reads the profile afresh, so a change of the file shows at the next operation. String keys go
// through a 4-byte buffer as the control has always read them, so a longer value arrives cut to
// its first 3 characters and an empty value yields the NUL character.
#pragma once

#include "win16/types.h"

// Room for a currency symbol: up to 3 characters and the NUL.
constexpr int kLocaleStringSize = 4;

// The first character of sDecimal (default ".").
char ReadDecimalChar();
// The first character of sThousand (default ",").
char ReadThousandsChar();
// sCurrency cut to 3 characters (default "$"), NUL-terminated in symbol.
void ReadCurrencySymbol(char (&symbol)[kLocaleStringSize]);
// sCurrency as the reading of a display text passes over it for a control in money style
// (moneyFormat nonzero) or decimal style: PassedOverSymbol of the symbol ReadCurrencySymbol gives.
void ReadPassedSymbol(SHORT moneyFormat, char decimal, char (&passed)[kLocaleStringSize]);
// iCurrency (default 0); only whether it exceeds 1 matters: a space between symbol and number.
INT ReadCurrencyFormat();
// iNegCurr (default 0): the money layout.
INT ReadNegativeCurrencyFormat();
// iCurrDigits (default 2): decimals in money style when the control asks for the locale's.
INT ReadCurrencyDigits();
// iDigits (default 2): decimals in decimal style when the control asks for the locale's.
INT ReadDecimalDigits();
