// Whether a typed text shows with its own digits: the digits rounded on their own to the places
// shown, against what the formatter prints, in decimal and money style, with symbols that pass
// over and with digits past what a double holds.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "numtext/typed_digits.h"

namespace {

std::string Rounded(const char* stripped, int decimals) {
  char out[kTypedDigitsCapacity];
  const int n = RoundTypedDigits(stripped, decimals, out);
  EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
  return out;
}

TEST(TypedDigits, DigitsRoundOnTheirOwnToThePlacesShown) {
  const struct {
    const char* stripped;
    int decimals;
    const char* expected;
  } kCases[] = {
      {"", 2, "0.00"},
      {"0005", 0, "5"},
      {"12.3", 2, "12.30"},
      {"12.345", 2, "12.35"},
      {"12.344", 2, "12.34"},
      {"9.995", 2, "10.00"},
      {"0.5", 0, "1"},
      {"0.49", 0, "0"},
      {"99", 0, "99"},
      {"1.2.9", 1, "1.2"},  // a second point ends the number
      {"98765432109876543210", 2, "98765432109876543210.00"},
      {"7.", 1, "7.0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stripped);
    EXPECT_EQ(Rounded(c.stripped, c.decimals), c.expected);
  }
  const std::string nines(1024, '9');
  EXPECT_EQ(Rounded(("0." + std::string(1022, '9')).c_str(), 6), "1.000000");
  EXPECT_EQ(Rounded(nines.c_str(), 0), nines);
}

DisplayFormat Format(bool money, int decimals, const char* symbol) {
  DisplayFormat f{};
  f.decimal = '.';
  f.thousands = ',';
  f.money = money;
  f.decimals = decimals;
  f.group = true;
  std::strcpy(f.symbol, symbol);
  return f;
}

TEST(TypedDigits, ATextShowsItsDigitsUntilADoubleCannotHoldThem) {
  const struct {
    const char* text;
    bool money;
    const char* symbol;
    bool shows;
  } kCases[] = {
      {"123,456,789,012,345.00", false, "$", true},      // fifteen digits and zeros
      {"9876543210987654.00", false, "$", true},         // sixteen a double holds
      {"9876543210987653.00", false, "$", false},        // sixteen it does not
      {"98765432109876540.00", false, "$", true},        // shown with zeros past the 16th
      {"98765432109876543.00", false, "$", false},       // the 17th digit lost
      {"$98,765,432,109,876,543.00", true, "$", false},  // the same in money style
      {"(98765432109876540.00 EUR)", true, "EUR", true},
      {"R1 9876543210987654.00", true, "R1", true},  // the symbol's digit passed over
      {"R1 98765432109876543.00", true, "R1", false},
      {"0000000000000000001.50", false, "$", true},  // leading zeros are no digits
      {"12345678901234.567", false, "$", true},      // more decimals typed than shown
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ShowsTypedDigits(c.text, Format(c.money, 2, c.symbol)), c.shows);
  }
  const std::string ones(400, '1');
  EXPECT_FALSE(ShowsTypedDigits(ones.c_str(), Format(false, 2, "$"))) << "past the largest double";
  EXPECT_FALSE(MayLoseTypedDigits("$123,456,789,012.50"));  // fifteen digit characters
  EXPECT_TRUE(MayLoseTypedDigits("1234567890123456"));
}

}  // namespace
