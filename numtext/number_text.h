// The number a display text holds, as the formatter, the parser and the editing keys all see it.
#pragma once

#include <cstddef>

// A text is negative when it holds a "-" or a "(" anywhere; a ")" alone, a "+" or a currency
// symbol does not count. The sign keys follow the same rule. Like StripToDigits, it looks no
// further than the 1024 characters a text may hold, so that a sign mark past them cannot make
// a text negative whose digits then fill the whole working copy behind the "-".
bool IsNegativeText(const char* text);

// The length of the currency symbol when it stands whole at text[at] and holds the decimal
// character (such as "Fr." with "." as the decimal character), within the text's 1024
// characters; else 0. Only such a symbol is passed over as a whole when a text is read: its
// decimal character is no part of the number, while any other symbol's characters are dropped
// one by one, so that a symbol holding a digit ("R1") leaves the amount's digits as they are.
// A one-character symbol never counts: it can only be the decimal character itself.
size_t DecimalSymbolAt(const char* text, size_t at, char decimal, const char* symbol);

// True when text[at] lies inside a currency symbol that DecimalSymbolAt passes over.
bool InsideDecimalSymbol(const char* text, size_t at, char decimal, const char* symbol);

// Writes into out the digits and decimal characters of text, in order, with each decimal
// character written as "."; every other character is dropped, and a currency symbol that holds
// the decimal character is passed over whole wherever it stands (DecimalSymbolAt), so that a
// money text the control shows reads as the amount it shows and formats to itself, in money
// style and after a change to decimal style alike. Reads at most the 1024 characters a text may
// hold; out has room for them and the NUL. Returns the length written.
int StripToDigits(const char* text, char decimal, const char* symbol, char* out);
