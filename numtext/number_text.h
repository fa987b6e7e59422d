// The number a display text holds, as the formatter, the parser and the editing keys all see it.
#pragma once

#include <cstddef>

#include "numtext/locale.h"

// A text is negative when it holds a "-" or a "(" anywhere; a ")" alone, a "+" or a currency
// symbol does not count. The sign keys follow the same rule. Like StripToDigits, it looks no
// further than the 1024 characters a text may hold, so that a sign mark past them cannot make
// a text negative whose digits then fill the whole working copy behind the "-".
bool IsNegativeText(const char* text);

// The currency symbol as the reading of a display text passes over it whole, into passed; ""
// when the reading passes over none. A symbol of two or three characters is passed over when it
// holds a character that the number would otherwise take: the decimal character ("Fr." with
// "." as the decimal character), in either style, so that a money text keeps its amount after a
// change to decimal style; and, in money style, a digit ("R1"), so that the money text the
// formatter writes ("R115.00" for 15) reads as the amount it shows. In decimal style a digit in
// the symbol is no reason to pass it over: "R15" there reads as 15. A symbol of a single
// character, and one made only of digits and decimal characters with a digit among them, is
// never passed over: it could match inside the amount itself.
void PassedOverSymbol(bool money, char decimal, const char* symbol,
                      char (&passed)[kLocaleStringSize]);

// The length of passed, the symbol that PassedOverSymbol gave, when it stands whole at
// text[at] within the text's 1024 characters; else 0 (always 0 for "").
size_t PassedSymbolAt(const char* text, size_t at, const char* passed);

// True when text[at] lies inside a symbol that PassedSymbolAt passes over.
bool InsidePassedSymbol(const char* text, size_t at, const char* passed);

// Writes into out the digits and decimal characters of text as they stand, in order, passing
// over the passed-over symbol (PassedOverSymbol) whole wherever it stands; every other
// character is dropped. Reads at most the 1024 characters a text may hold; out has room for
// them and the NUL. Returns the length written.
int KeepDigitsAndDecimals(const char* text, char decimal, const char* passed, char* out);

// KeepDigitsAndDecimals with each decimal character written as ".", for reading the number:
// passing the symbol over whole makes a money text the control shows read as the amount it
// shows and format to itself, in money style and after a change to decimal style alike.
int StripToDigits(const char* text, char decimal, const char* passed, char* out);
