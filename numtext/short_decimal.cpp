#include "numtext/short_decimal.h"

#include <cstdint>

#include "numtext/half_rounding.h"

namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The number of the shown digits before end, passing over the point, with a 5 appended: the
// text's number when it stands on a boundary, as a whole number of units of the place past the
// shown ones.
uint64_t HalfSignificand(const char* digits, const char* end) {
  uint64_t value = 0;
  for (const char* p = digits; p < end; ++p) {
    if (*p != '.') value = value * 10 + static_cast<uint64_t>(*p - '0');
  }
  return value * 10 + 5;
}

// Adds one to the shown digits before end, passing over the point, carrying leftwards. A carry
// out of the first digit leaves only zeros, with a 1 to go in front: the digits then become a
// 1 and zeros, one more, the point a place further right. Returns the new end.
char* AddOne(char* digits, char* end, char* point) {
  for (char* p = end - 1; p >= digits; --p) {
    if (*p == '.') continue;
    if (*p != '9') {
      ++*p;
      return end;
    }
    *p = '0';
  }
  digits[0] = '1';
  for (char* p = digits + 1; p <= end; ++p) *p = p == point + 1 ? '.' : '0';
  return end + 1;
}

}  // namespace

int RoundShortDecimal(const char* stripped, int decimals, char decimal, char* out) {
  // The integer digits without their leading zeros, copied as they are read; with the shown
  // decimals they may be 15 at most.
  const int wholeLimit = kHalfSignificantDigits - decimals;
  const char* p = stripped;
  while (*p == '0') ++p;
  char* q = out;
  int wholeCount = 0;
  for (; IsDigit(*p); ++p, ++wholeCount) {
    if (wholeCount == wholeLimit) return -1;
    *q++ = *p;
  }
  if (wholeCount == 0) *q++ = '0';

  // The shown decimals, a point before them for now; the fraction ends at a second point.
  const char* fraction = *p == '.' ? p + 1 : p;
  char* point = q;
  *q++ = '.';
  const char* f = fraction;
  for (int j = 0; j < decimals; ++j) *q++ = IsDigit(*f) ? *f++ : '0';

  // The digits past the shown ones: the first decides, a 5 alone on a boundary. The last nonzero
  // one bounds the significant digits.
  const char dropped = IsDigit(*f) ? *f : '0';
  int lastNonzero = 0;  // decimal place, 0 when none lies past the shown ones
  for (int place = decimals + 1; IsDigit(*f); ++f, ++place) {
    if (*f != '0') lastNonzero = place;
  }
  int lead = wholeCount - 1;  // the place of the first significant digit
  if (wholeCount == 0) {
    int zeros = 0;
    while (fraction[zeros] == '0') ++zeros;
    lead = -(zeros + 1);  // for a number of zero the bound below holds for any lead
  }
  const int low = lastNonzero > decimals ? lastNonzero : decimals;
  if (lead + low + 1 > kHalfSignificantDigits) return -1;

  bool up = dropped >= '5';
  if (dropped == '5' && lastNonzero == decimals + 1) {
    up = HalfRoundsUp(HalfSignificand(out, q), decimals + 1, lead);
  }
  if (up) {
    char* const end = AddOne(out, q, point);
    point += end - q;
    q = end;
  }
  if (decimals == 0 || decimal == '\0') {
    q = point;
  } else {
    *point = decimal;
  }
  *q = '\0';
  return static_cast<int>(q - out);
}
