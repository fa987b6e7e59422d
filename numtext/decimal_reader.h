// The decimal text-to-number conversion of the number text engine: leading blanks skipped, an
// optional sign, digits, an optional "." with further digits; the conversion ends at the first
// character that does not fit, a second "." included. A text without digits reads as 0. The
// result is the double nearest to the decimal number, an infinity of its sign when the number
// lies beyond the range of a double, and a zero of its sign when it is too small for one. It
// does not depend on the C locale.
#pragma once

double ReadDecimalNumber(const char* text);
