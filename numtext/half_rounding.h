// Whether a typed amount that stands exactly half-way between two shown amounts rounds up under
// the display rule, decided without printing the double it reads as.
#pragma once

#include <cstdint>

// The largest count of significant digits HalfRoundsUp takes.
constexpr int kHalfSignificantDigits = 15;

// A text's number is significand / 10^scale, a number of at most 15 significant digits whose
// last digit, a 5 at the place 10^-scale, is the only one past the shown decimals: half a unit
// of the last shown place. Its leading digit stands at 10^lead. Reading it gives the nearest
// double, less than 1.12 units of the 16th significant digit away and with the same leading
// place (the text lies five units of its last place or more from any power of ten), and the
// printer rounds that double half-up to 16 digits before the decimals. So the text rounds up
// unless that rounding lies below it, that is unless the double lies more than half a unit of
// the 16th digit below it. scale is 1 to 7 (up to six decimals shown) and significand is not 0.
bool HalfRoundsUp(uint64_t significand, int scale, int lead);
