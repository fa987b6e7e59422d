// The display rule applied to a number text on its own digits, for texts short enough that the
// double they read as cannot change the result.
#pragma once

// The most characters RoundShortDecimal writes, without its NUL: the 15 digits of a short text
// and a carry into a 16th, and the decimal character.
constexpr int kShortDecimalCapacity = 17;

// The digit text of stripped (digits with "." for the point, as StripToDigits writes them; the
// number ends at the first other character) rounded to decimals places, 0 to 6, into out, with
// the point written as decimal: integer digits ("0" when there are none), and when decimals is
// above 0 and decimal is not NUL, decimal and the decimals. out has room for
// kShortDecimalCapacity + 1 characters. Returns the length, or -1 when the text is not short
// enough and only the exact path through the double can tell the digits; out then holds
// nothing of use.
//
// Short enough means: the digits from the first significant one down to the last nonzero one or
// the last shown place, whichever is lower, are at most 15. Let u be the unit of the 15th place
// from the first significant digit. The text's number D is a whole multiple of u and lies at
// least u/2 from every boundary between two shown amounts (a 5 one place past the last shown
// decimal) that it is not on: with all its digits shown it is itself a shown amount, half a
// shown place from the boundaries; with digits past them, the boundaries are multiples of u too.
// The double D reads as lies within 0.12 u of D, and its 16-digit rounding within 0.17 u, so on
// D's side of each such boundary. (A number too small for a normal double lies far below the
// first boundary, and so does its double.) D standing exactly on a boundary is left to
// HalfRoundsUp.
int RoundShortDecimal(const char* stripped, int decimals, char decimal, char* out);
