// The character test for texts assigned from outside: which characters a display text may hold.
#pragma once

#include "win16/types.h"

// True when text holds a character other than a digit, "-", "+", "(", ")", the decimal
// character, the thousands character or currencyFirst (the first character of the currency
// symbol). Single characters only: their order and number are not tested.
bool HoldsInvalidChar(const char* text, char thousands, char decimal, char currencyFirst);

// 1 when text holds a character no display text may hold in the current locale, else 0. Reads
// sThousand, sDecimal and sCurrency afresh.
SHORT HasInvalidChar(LPCSTR text);
