// The number a display text holds, as the formatter and the parser both see it.
#pragma once

// A text is negative when it holds a "-" or a "(" anywhere; a ")" alone, a "+" or a currency
// symbol does not count. The sign keys follow the same rule. Like StripToDigits, it looks no
// further than the 1024 characters a text may hold, so that a sign mark past them cannot make
// a text negative whose digits then fill the whole working copy behind the "-".
bool IsNegativeText(const char* text);

// Writes into out the digits and decimal characters of text, in order, with each decimal
// character written as "."; every other character is dropped. A currency symbol of two or three
// characters is passed over whole wherever it stands, so that a symbol holding the decimal
// character (such as "Fr.") is no part of the number: a money text the control shows reads as
// the amount it shows and formats to itself, in money style and after a change to decimal
// style alike. A one-character symbol is dropped like any other character, or read as the
// decimal character it is. Reads at
// most the 1024 characters a text may hold; out has room for them and the NUL. Returns the
// length written.
int StripToDigits(const char* text, char decimal, const char* symbol, char* out);
