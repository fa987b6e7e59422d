// Whether a text that a person typed or pasted shows with the digits it holds. The formatter's
// digit text goes through a double once a number has more than fifteen significant digits, and
// past about sixteen of them, or past the range of a double, the digits it prints are no longer
// the ones typed. The editing keys refuse a digit that would make a text of that kind.
#pragma once

#include "numtext/display_format.h"

// The room RoundTypedDigits needs: a text's 1024 characters, a carry into one more digit, the
// point, six decimals and the NUL.
constexpr int kTypedDigitsCapacity = 1024 + 1 + 1 + 6 + 1;

// The digit text of stripped (digits with "." for the point, as StripToDigits writes them; the
// number ends at the first other character, a second "." included) rounded to decimals places,
// 0 to 6, on its own digits alone: the integer digits without leading zeros ("0" when there are
// none), and when decimals is above 0 a "." and the decimals, padded with zeros, the first
// dropped digit of 5 or more rounding up. out has room for kTypedDigitsCapacity characters.
// Returns the length written.
int RoundTypedDigits(const char* stripped, int decimals, char* out);

// True when text formats (FormatNumberText with format) to the digits it holds: its digit text
// printed by the formatter equals RoundTypedDigits of it, so that the display form differs from
// it in the grouping, the symbol, the sign's layout and the decimals the format adds or rounds
// away, and in nothing else. A text of fewer than sixteen digit characters always does, and is
// told so without a formatting pass.
bool ShowsTypedDigits(const char* text, const DisplayFormat& format);

// The quick half of ShowsTypedDigits: false when text holds fewer than sixteen digit
// characters, which no double can change; true when the full test is needed.
bool MayLoseTypedDigits(const char* text);
