// The decimal text-to-number conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "numtext/decimal_reader.h"

namespace {

// The comparison is exact, without tolerance, so each result must be the correctly rounded double.
// The text with "e308" stops at the letter like "1e5" does, hence the small expected value.
TEST(NumtextReader, ConvertsLikeTheUsualConversion) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::string tooLarge = "1" + std::string(400, '0');
  const std::string tooSmall = "0." + std::string(400, '0') + "1";
  // This is 10^-311, below the smallest normal double (about 2.2e-308) but still above zero.
  const std::string denormal = "0." + std::string(310, '0') + "1";
  const struct {
    std::string text;
    double expected;
  } cases[] = {
      {"", 0.0},
      {"12.5", 12.5},
      {"  \t12.5", 12.5},
      {"+7", 7.0},
      {"-7", -7.0},
      {".5", 0.5},
      {"5.", 5.0},
      {".", 0.0},
      {"-.", 0.0},
      {"1.2.3", 1.2},
      {"1e5", 1.0},  // no exponents: the conversion ends at the letter
      {"12abc", 12.0},
      {"0.1", 0.1},
      {"9007199254740993", 9007199254740992.0},  // 2^53 + 1: ties to the even neighbour
      {"1.7976931348623158e308", 1.7976931348623157},
      {tooLarge, inf},
      {"-" + tooLarge, -inf},
      {tooSmall, 0.0},
      {denormal, 1e-311},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReadDecimalNumber(c.text.c_str()), c.expected) << c.text.substr(0, 40);
  }
}

TEST(NumtextReader, TooSmallNumbersKeepTheirSign) {
  const std::string tooSmall = "-0." + std::string(400, '0') + "1";
  const double v = ReadDecimalNumber(tooSmall.c_str());
  EXPECT_EQ(v, 0.0);
  // Negative zero compares equal to 0.0, so only the sign bit can show that the minus survived.
  EXPECT_TRUE(std::signbit(v));
}

TEST(NumtextReader, ReadsEveryDigitOfALongText) {
  // 1024 characters: the longest text a control holds.
  const std::string ones = std::string(300, '1') + "." + std::string(723, '1');
  // The 300 integer digits put the leading 1 at 10^299. This comparison accepts a difference of up
  // to 4 units in the last place.
  EXPECT_DOUBLE_EQ(ReadDecimalNumber(ones.c_str()), 1.1111111111111111e299);
}

}  // namespace
