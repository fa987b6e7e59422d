#include "numtext/decimal_reader.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace {

bool IsBlank(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

double ReadDecimalNumber(const char* text) {
  const char* p = text;
  while (IsBlank(*p)) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = *p++ == '-';

  const char* start = p;
  bool digits = false;
  bool wholeNonzero = false;  // a nonzero digit before the point: the number is at least 1
  for (; IsDigit(*p); ++p) {
    digits = true;
    wholeNonzero = wholeNonzero || *p != '0';
  }
  if (*p == '.') {
    for (++p; IsDigit(*p); ++p) digits = true;
  }
  if (!digits) return 0.0;

  double magnitude = 0.0;
  auto result = std::from_chars(start, p, magnitude, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) {
    // Without an exponent, a number of at least 1 can only be too large and one below 1 only
    // too small.
    magnitude = wholeNonzero ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return negative ? -magnitude : magnitude;
}
