// A reference for the display rule of printing, built from exact decimal arithmetic: the exact
// decimal expansion of a double (every double has a finite one), rounded half-up to 16
// significant digits, then rounded half-up to N decimals, with zeros past the 16th significant
// digit. Slow and plain on purpose; it shares nothing with the printer under test.
#pragma once

#include <string>

namespace numtext_test {

// All decimal digits of a finite, positive double: digits[i] stands at the place 10^(top - i).
struct ExactDecimal {
  std::string digits;
  int top = 0;
};

ExactDecimal ExactExpansion(double positive);

// The text "%.Nf" would give under the display rule, sign included; N from 0 to 6.
std::string ReferenceFixed(double value, int decimals);

// The largest double under the rule: its 16 leading digits, then zeros, with N zero decimals.
std::string LargestDouble(int decimals);

// The double nearest a plain decimal text, read without the code under test.
double FromText(const std::string& text);

}  // namespace numtext_test
