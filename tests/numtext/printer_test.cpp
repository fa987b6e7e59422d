// The printer against the display rule: known cases, then random numbers of every magnitude
// against the exact-arithmetic reference.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "exact_decimal.h"
#include "numtext/decimal_printer.h"

namespace {

using numtext_test::FromText;
using numtext_test::LargestDouble;
using numtext_test::ReferenceFixed;

// The buffer has one character beyond the capacity for the terminator. The returned length must
// equal the count of characters before that terminator, so every test that prints through here
// checks the return value along with the text.
std::string Print(double value, int decimals) {
  char out[kPrintedNumberCapacity + 1];
  const int length = PrintFixed(value, decimals, out);
  EXPECT_EQ(length, static_cast<int>(std::string(out).size()));
  return out;
}

// Seventeen significant digits are enough to tell any two doubles apart, and the hexadecimal form
// shows the exact binary value, so a failing random number can be typed back in as a case.
std::string Describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (%a)", value, value);
  return text;
}

struct PrintCase {
  const char* label;
  double value;
  int decimals;
  std::string expected;
};

// Each finite case is held against both the printer and the reference, so a wrong expectation
// shows up as two failures. The first case shows the double rounding: 1.005 is stored slightly
// below 1.005, its 16 significant digits round to 1.005000000000000, and the half-up step to two
// decimals then gives 1.01.
TEST(NumtextPrinter, PrintsByTheDisplayRule) {
  const double inf = std::numeric_limits<double>::infinity();
  const PrintCase cases[] = {
      {"a tie the binary value misses rounds up", 1.005, 2, "1.01"},
      {"0.145 rounds up", 0.145, 2, "0.15"},
      {"an exact half rounds up, not to even", 2.5, 0, "3"},
      {"an exact half of one", 0.5, 0, "1"},
      {"an exact quarter-place half", 0.125, 2, "0.13"},
      {"a negative half rounds away from zero", -2.5, 0, "-3"},
      {"a small negative keeps its sign", -0.001, 2, "-0.00"},
      {"negative zero", -0.0, 2, "-0.00"},
      {"zero", 0.0, 2, "0.00"},
      {"zero without decimals", 0.0, 0, "0"},
      {"ordinary amount", 1234567.891, 2, "1234567.89"},
      {"20-digit integer keeps 16 digits", 12345678901234567890.0, 2, "12345678901234570000.00"},
      {"a tie at the 16th digit rounds up", 1234567890123456.5, 0, "1234567890123457"},
      {"carry through all the digits", 999.9995, 3, "1000.000"},
      {"16 digits decide below the sixth decimal", 0.0000005, 6, "0.000001"},
      {"count 7 prints six decimals", 1.0, 7, "1.000000"},
      {"negative count prints six decimals", 1.0, -1, "1.000000"},
      {"the smallest double", 5e-324, 6, "0.000000"},
      {"the largest double", std::numeric_limits<double>::max(), 2, LargestDouble(2)},
      {"infinity prints as the largest double", inf, 0, LargestDouble(0)},
      {"negative infinity", -inf, 1, std::string("-").append(LargestDouble(1))},
      {"NaN prints as zero", std::numeric_limits<double>::quiet_NaN(), 2, "0.00"},
  };
  for (const PrintCase& c : cases) {
    EXPECT_EQ(Print(c.value, c.decimals), c.expected) << c.label;
    // Infinities and NaN have no decimal expansion for the reference to work from. The reference
    // also takes its count as given, so 7 and -1 go through PrintedDecimals first and become 6.
    if (std::isfinite(c.value)) {
      EXPECT_EQ(ReferenceFixed(c.value, PrintedDecimals(c.decimals)), c.expected)
          << "reference: " << c.label;
    }
  }
}

// The count 6 gives 6 whether it is taken as it is or replaced. The outermost requests are the
// ends of the signed 16-bit range.
TEST(NumtextPrinter, DecimalCountsOutsideZeroToFiveMeanSix) {
  const struct {
    int requested;
    int printed;
  } cases[] = {{-32768, 6}, {-1, 6}, {0, 0}, {1, 1}, {5, 5}, {6, 6}, {7, 6}, {32767, 6}};
  for (const auto& c : cases) EXPECT_EQ(PrintedDecimals(c.requested), c.printed) << c.requested;
}

// The longest text has a minus sign, 309 integer digits, a point and 6 decimals: 1 + 309 + 1 + 6 =
// 317 characters. Equality also means the capacity holds no slack.
TEST(NumtextPrinter, LongestTextFitsItsCapacity) {
  EXPECT_EQ(Print(-std::numeric_limits<double>::max(), 6).size(), kPrintedNumberCapacity);
}

// Random doubles of four kinds, each printed with 0 to 6 decimals.
class RandomNumbers {
 public:
  double Next(int kind) {
    switch (kind) {
      case 0:  // any finite bit pattern: every magnitude from the denormals up
        // A pattern whose exponent bits are all ones is an infinity or a NaN. About one draw in
        // 2048 is such a pattern, so the loop seldom repeats.
        for (;;) {
          const double v = std::bit_cast<double>(rng_());
          if (std::isfinite(v)) return v;
        }
      case 1:  // a decimal number of up to 17 digits, 10^-8 to 10^20
        return DecimalText(Int(1, 17), Int(-8, 20), false);
      case 2:  // one digit further than shown, ending in 5: the half cases
        // With 3 digits and a top of 0 this can give 1.25, a half case when printed with one
        // decimal.
        return DecimalText(Int(1, 16), Int(-7, 15), true);
      default:  // binary fractions, which land on exact halves
        // The shift leaves 4 to 53 bits, which a double holds exactly, and dividing by 2 to 4096
        // adds no rounding. For example, 5 divided by 2 is exactly 2.5. A zero times -1 gives
        // negative zero, so that can turn up too.
        return std::ldexp(static_cast<double>(rng_() >> Int(11, 60)), -Int(1, 12)) *
               (rng_() % 2 ? 1 : -1);
    }
  }

 private:
  // Both ends are included.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // digits random digits with the point placed so that the first stands at 10^top; a last
  // digit of 5 when fiveLast.
  double DecimalText(int digits, int top, bool fiveLast) {
    std::string text = rng_() % 2 ? "-" : "";
    std::string body;
    // The first digit is never 0, so the number's leading digit really stands at 10^top.
    for (int i = 0; i < digits; ++i) body += static_cast<char>('0' + Int(i == 0 ? 1 : 0, 9));
    if (fiveLast) body.back() = '5';
    if (top >= 0) {
      // Zeros fill the integer places the digits don't reach: "12" with a top of 4 becomes
      // "12000", and the point then goes at the end. In the half cases these zeros follow the 5.
      if (static_cast<int>(body.size()) < top + 1) body.resize(top + 1, '0');
      body.insert(body.begin() + top + 1, '.');
    } else {
      // A top of -3 puts two zeros after the point, so the first digit lands at 10^-3.
      body = "0." + std::string(-top - 1, '0') + body;
    }
    return FromText(text + body);
  }

  // The fixed seed repeats the same numbers on every run with the same build, so a reported
  // mismatch can be reproduced.
  std::mt19937_64 rng_{0x6b6f7265616cULL};
};

TEST(NumtextPrinter, MatchesExactReferenceOverRandomNumbers) {
  RandomNumbers numbers;
  int mismatches = 0;
  // The limit of ten is tested only between numbers. One already started still goes through all
  // its decimal counts, so the total can end above ten.
  for (int i = 0; i < 8000 && mismatches < 10; ++i) {
    const double v = numbers.Next(i % 4);
    for (int n = 0; n <= kMaxPrintedDecimals; ++n) {
      const std::string expected = ReferenceFixed(v, n);
      const std::string printed = Print(v, n);
      if (printed != expected) {
        ++mismatches;
        ADD_FAILURE() << Describe(v) << " with " << n << " decimals: printed " << printed
                      << ", expected " << expected;
      }
    }
  }
}

}  // namespace
