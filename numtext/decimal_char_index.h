// Where the decimal character stands in a text: the point from which the caret bookkeeping
// measures.
#pragma once

#include "win16/types.h"

// The index of the first decimal character in text, or its length when it holds none.
SHORT FindDecimalChar(const char* text, char decimal);

// The index of the amount's decimal character in a display text, or its length when it holds
// none: the first decimal character that is not part of passed, the currency symbol that the
// number's reading passes over (PassedOverSymbol: "Fr." with "." as the decimal character).
SHORT FindAmountDecimal(const char* text, char decimal, const char* passed);
