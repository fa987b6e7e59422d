// The digit text of a number: the number a display text holds, rounded by the display rule and
// printed without its sign, the point written as the locale's decimal character.
#pragma once

#include "numtext/decimal_printer.h"

// The digit text of stripped (digits with "." for the point, as StripToDigits writes them) with
// PrintedDecimals(decimals) decimals, into out: integer digits, and when there are decimals and
// decimal is not NUL, decimal and the decimals (a NUL decimal character, an empty sDecimal,
// leaves the decimals out). A text of at most 15 significant digits is rounded on its own
// digits (RoundShortDecimal); any other goes through the double it reads as. out has room for
// kPrintedNumberCapacity + 1 characters. Returns the length written.
int PrintDigitText(const char* stripped, int decimals, char decimal, char* out);

// The same, always through the double: the text read (ReadDecimalNumber), beyond the range of a
// double as the largest one, and printed (PrintFixed). The rounding on the text's own digits is
// held to it.
int PrintDigitTextExact(const char* stripped, int decimals, char decimal, char* out);
