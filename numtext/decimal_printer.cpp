#include "numtext/decimal_printer.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

constexpr int kSignificant = 16;

// A positive number as its leading decimal digits: digit[0] stands at the place 10^exponent,
// digit[i] at 10^(exponent - i); digits from count on are 0.
struct Digits {
  char digit[kSignificant + 1];
  int count;
  int exponent;
};

// The decimal exponent of a scientific text "d.ddd...e+XX" from the 'e' on.
int ReadExponent(const char* e, const char* end) {
  const char* p = e + 1;
  bool negative = false;
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  int value = 0;
  std::from_chars(p, end, value);
  return negative ? -value : value;
}

// Adds one at digit index last, carrying leftwards; a carry out of the first digit makes the
// number 1 at the next higher place.
void RoundUpAt(Digits& d, int last) {
  for (int i = last; i >= 0; --i) {
    if (d.digit[i] < 9) {
      ++d.digit[i];
      d.count = last + 1;
      return;
    }
    d.digit[i] = 0;
  }
  d.digit[0] = 1;
  d.count = 1;
  d.exponent += 1;
}

// Whether the digits of a past the 16th significant one make half a unit of the 16th or more.
// Decided from the exact decimal expansion, which a double always has within 767 significant
// digits; needed only when the correctly rounded 17th digit is a 5.
bool ExactTailReachesHalf(double a) {
  char exact[800];
  std::to_chars(exact, exact + sizeof exact, a, std::chars_format::scientific, 767);
  // exact[0] is the first digit, exact[1] the point, exact[2 + k] the (k + 2)-th digit.
  return exact[2 + kSignificant - 1] >= '5';
}

// a > 0 and finite, rounded half-up to 16 significant digits.
Digits SixteenDigits(double a) {
  // The first 17 significant digits, correctly rounded: "d.dddddddddddddddde+XXX".
  char text[32];
  auto r = std::to_chars(text, text + sizeof text, a, std::chars_format::scientific, kSignificant);
  Digits d{};
  d.digit[0] = static_cast<char>(text[0] - '0');
  for (int i = 1; i <= kSignificant; ++i) d.digit[i] = static_cast<char>(text[i + 1] - '0');
  d.exponent = ReadExponent(text + kSignificant + 2, r.ptr);
  d.count = kSignificant;
  // A correctly rounded 17th digit other than 5 tells on which side of half the rest lies;
  // a 5 may stand for anything from 4.5 to 5.5 and takes the exact digits to decide.
  const int next = d.digit[kSignificant];
  const bool up = next == 5 ? ExactTailReachesHalf(a) : next > 5;
  if (up) RoundUpAt(d, kSignificant - 1);
  return d;
}

// Rounds the digit string half-up at the place 10^-decimals.
void RoundToDecimals(Digits& d, int decimals) {
  const int keep = d.exponent + decimals + 1;  // leading digits that stay
  if (keep >= d.count) return;
  if (keep < 0) {
    d.count = 0;  // the first dropped place lies above the leading digit: the number is 0
    return;
  }
  const bool up = d.digit[keep] >= 5;
  d.count = keep;
  if (up) RoundUpAt(d, keep - 1);
}

char DigitAt(const Digits& d, int index) {
  return (index >= 0 && index < d.count) ? static_cast<char>('0' + d.digit[index]) : '0';
}

}  // namespace

int PrintedDecimals(int requested) {
  return (requested >= 0 && requested < kMaxPrintedDecimals) ? requested : kMaxPrintedDecimals;
}

int PrintFixed(double value, int decimals, char* out) {
  const int n = PrintedDecimals(decimals);
  char* p = out;
  if (std::signbit(value) && !std::isnan(value)) *p++ = '-';
  double a = std::fabs(value);
  if (std::isinf(a)) a = std::numeric_limits<double>::max();

  Digits d{};
  if (a > 0) {  // false for zero and NaN, which print as 0
    d = SixteenDigits(a);
    RoundToDecimals(d, n);
  }
  if (d.exponent < 0 || d.count == 0) {
    *p++ = '0';
  } else {
    for (int i = 0; i <= d.exponent; ++i) *p++ = DigitAt(d, i);
  }
  if (n > 0) {
    *p++ = '.';
    for (int j = 1; j <= n; ++j) *p++ = DigitAt(d, d.exponent + j);
  }
  *p = '\0';
  return static_cast<int>(p - out);
}
