// The display text around a digit text: the money layouts of iNegCurr and the decimal layout.
#pragma once

#include "win16/types.h"

// Lays out number as a money amount by iNegCurr:
//   0 ("(" symbol space number ")")   1 ("-" symbol space number)   2 (symbol space "-" number)
//   3 (symbol space number "-")       4 ("(" number space symbol ")")   5 ("-" number space symbol)
//   6 (number "-" space symbol)       7 (number space symbol "-")
//   8 as 5, 9 as 1, 10 as 3.
// The sign marks are written only when negative; space is " " when spaced, else nothing. Any
// other iNegCurr is laid out as 0, so that neither the sign nor the symbol of an amount is lost
// to a locale setting the control does not know. out has room for 1024 characters and the NUL.
// Returns the length written.
int ComposeMoneyText(const char* number, bool negative, const char* symbol, bool spaced,
                     INT negCurr, char* out);

// "-" and number when negative, number alone otherwise.
int ComposeDecimalText(const char* number, bool negative, char* out);
