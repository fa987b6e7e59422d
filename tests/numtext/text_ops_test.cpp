// The small text operations: negativity, stripping, the separator index, grouping, the
// character test and the caret placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "contracts/realinputdata.h"
#include "numtext/caret_placement.h"
#include "numtext/decimal_char_index.h"
#include "numtext/grouping.h"
#include "numtext/invalid_char.h"
#include "numtext/number_text.h"

namespace {

TEST(NumtextNegativity, MinusOrOpeningParenthesisAnywhere) {
  const struct {
    const char* text;
    bool negative;
  } cases[] = {{"", false},     {"-", true},   {"(5)", true},        {"5)", false}, {"+7", false},
               {"1.50-", true}, {"$1(", true}, {"1,234.50$", false}, {"--5", true}, {"12-3", true}};
  for (const auto& c : cases) EXPECT_EQ(IsNegativeText(c.text), c.negative) << c.text;
}

TEST(NumtextNegativity, LooksNoFurtherThanATextHolds) {
  char unterminated[kTextBufferSize + 16];
  std::fill(std::begin(unterminated), std::end(unterminated), '7');
  unterminated[kTextCapacity] = '-';
  unterminated[kTextCapacity + 1] = '\0';
  EXPECT_FALSE(IsNegativeText(unterminated));
  unterminated[kTextCapacity - 1] = '(';
  EXPECT_TRUE(IsNegativeText(unterminated));
}

TEST(NumtextStrip, KeepsDigitsAndDecimalCharactersAsPoints) {
  const struct {
    const char* text;
    char decimal;
    const char* symbol;
    const char* expected;
  } cases[] = {
      {"($1,234.50)", '.', "$", "1234.50"},
      {"1.234,5", ',', "", "1234.5"},
      {"12abc34", '.', "", "1234"},
      {"1.2.3", '.', "", "1.2.3"},
      {"-$ 7", '.', "$", "7"},
      {"", '.', "", ""},
      {"DM5", '.', "DM", "5"},
      {"kr.1,50", ',', "kr.", "1.50"},  // the symbol's point is no decimal character here
      // A symbol holding the decimal character goes whole, wherever it stands.
      {"Fr.1.50", '.', "Fr.", "1.50"},
      {"(Fr. 1,234.50)", '.', "Fr.", "1234.50"},
      {"-1.50 Fr.", '.', "Fr.", "1.50"},
      {"Fr.1.50", '.', "", ".1.50"},    // no symbol to skip
      {"F.1.50", '.', "Fr.", ".1.50"},  // only the whole symbol
      {"$.50", '.', "$", ".50"},
      // In decimal style any other symbol loses its characters one by one: its digits stay the
      // amount's.
      {"R15", '.', "R1", "15"},
      {"R12.50", '.', "R1", "12.50"},
      {"1.50 EUR", '.', "EUR", "1.50"},
      {"kr,1,50", ',', "kr,", "1.50"},
      // A decimal character that is a digit (an odd sDecimal) is read as the point.
      {"1525", '5', "", "1.2."},
  };
  for (const auto& c : cases) {
    char passed[kLocaleStringSize];
    PassedOverSymbol(false, c.decimal, c.symbol, passed);
    char out[kTextBufferSize];
    const int n = StripToDigits(c.text, c.decimal, passed, out);
    EXPECT_STREQ(out, c.expected) << c.text;
    EXPECT_EQ(n, static_cast<int>(std::string(c.expected).size())) << c.text;
  }
}

TEST(NumtextStrip, ReadsNoFurtherThanATextHolds) {
  char unterminated[kTextBufferSize + 16];
  std::fill(std::begin(unterminated), std::end(unterminated), '7');
  char out[kTextBufferSize];
  EXPECT_EQ(StripToDigits(unterminated, '.', "", out), static_cast<int>(kTextCapacity));
  // "7.7" over and over: 1024 = 3 * 341 + 1, so the last digit is no whole symbol, and
  // nothing past it is looked at.
  for (size_t i = 0; i < std::size(unterminated); ++i) unterminated[i] = i % 3 == 1 ? '.' : '7';
  EXPECT_EQ(StripToDigits(unterminated, '.', "7.7", out), 1);
  EXPECT_STREQ(out, "7");
}

TEST(NumtextStrip, OnlyASymbolHoldingTheDecimalCharacterIsPassedOverWhole) {
  const struct {
    const char* text;
    size_t at;
    char decimal;
    const char* symbol;
    size_t length;
    bool inside;
  } cases[] = {
      {"Fr.1.50", 0, '.', "Fr.", 3, true},   {"Fr.1.50", 2, '.', "Fr.", 0, true},
      {"Fr.1.50", 3, '.', "Fr.", 0, false},  {"Fr.1.50", 4, '.', "Fr.", 0, false},
      {"1.50 Fr.", 5, '.', "Fr.", 3, true},  {"1.50 Fr.", 7, '.', "Fr.", 0, true},
      {"R15", 0, '.', "R1", 0, false},       {"DM5", 0, '.', "DM", 0, false},
      {"kr.1,50", 0, ',', "kr.", 0, false},  {"..5", 0, '.', ".", 0, false},
      {"Fr.1.50", 0, '\0', "Fr.", 0, false}, {"", 0, '.', "Fr.", 0, false},
  };
  for (const auto& c : cases) {
    char passed[kLocaleStringSize];
    PassedOverSymbol(false, c.decimal, c.symbol, passed);
    EXPECT_EQ(PassedSymbolAt(c.text, c.at, passed), c.length) << c.text << c.at;
    EXPECT_EQ(InsidePassedSymbol(c.text, c.at, passed), c.inside) << c.text << " at " << c.at;
  }
}

// Which currency symbols the reading of a text passes over whole, by style: one that holds the
// decimal character in both, one that holds a digit only in money style, where the formatter
// writes it in front of or behind the amount; never one that could match inside the amount.
TEST(NumtextStrip, TheSymbolPassedOverWholeByStyle) {
  const struct {
    const char* symbol;
    char decimal;
    const char* inDecimalStyle;
    const char* inMoneyStyle;
  } cases[] = {
      {"Fr.", '.', "Fr.", "Fr."}, {"kr.", ',', "", ""},
      {"R1", '.', "", "R1"},      {"1R", ',', "", "1R"},
      {"DM", '.', "", ""},        {"$", '.', "", ""},
      {".", '.', "", ""},         {"1.2", '.', "", ""},
      {"12", '.', "", ""},        {"EUR", '.', "", ""},
      {"Fr.", '\0', "", ""},      {"", '.', "", ""},
      {"..", '.', "..", ".."},    {"\r\r\r", '\r', "\r\r\r", "\r\r\r"},
  };
  for (const auto& c : cases) {
    char passed[kLocaleStringSize];
    PassedOverSymbol(false, c.decimal, c.symbol, passed);
    EXPECT_STREQ(passed, c.inDecimalStyle) << c.symbol;
    PassedOverSymbol(true, c.decimal, c.symbol, passed);
    EXPECT_STREQ(passed, c.inMoneyStyle) << c.symbol;
  }
}

TEST(NumtextSeparatorIndex, FirstDecimalCharacterOrLength) {
  const struct {
    const char* text;
    char decimal;
    int expected;
  } cases[] = {
      {"1,234.00", '.', 5}, {"1234", '.', 4},  {"", '.', 0},        {"$.50", '.', 1},
      {"1.234,5", ',', 5},  {"1.2.3", '.', 1}, {"kr.1.50", '.', 2},  // the symbol's point first
      {"12", '\0', 2},
  };
  for (const auto& c : cases) EXPECT_EQ(FindDecimalChar(c.text, c.decimal), c.expected) << c.text;
}

TEST(NumtextSeparatorIndex, TheAmountsDecimalCharacterPastASymbolHoldingIt) {
  const struct {
    const char* text;
    char decimal;
    const char* symbol;
    int expected;
  } cases[] = {
      {"Fr.1.50", '.', "Fr.", 4},  {"(Fr. 1,234.50)", '.', "Fr.", 10},
      {"1.50 Fr.", '.', "Fr.", 1}, {"Fr.1,234", '.', "Fr.", 8},
      {"Fr.", '.', "Fr.", 3},      {"kr.1.50", '.', "kr.", 4},
      {"kr.1,50", ',', "kr.", 4},  {"$.50", '.', "$", 1},
      {"1,234.00", '.', "$", 5},   {"R1.50", '.', "R1", 2},
      {"F.1.50", '.', "Fr.", 1},   {"Fr.1.50", '.', "", 2},
  };
  for (const auto& c : cases) {
    char passed[kLocaleStringSize];
    PassedOverSymbol(false, c.decimal, c.symbol, passed);
    EXPECT_EQ(FindAmountDecimal(c.text, c.decimal, passed), c.expected) << c.text;
  }
}

TEST(NumtextSeparatorIndex, LooksNoFurtherThanATextHolds) {
  char unterminated[kTextBufferSize + 16];
  std::fill(std::begin(unterminated), std::end(unterminated), '7');
  unterminated[kTextCapacity] = '.';
  EXPECT_EQ(FindAmountDecimal(unterminated, '.', "Fr."), static_cast<int>(kTextCapacity));
}

TEST(NumtextGrouping, GroupsIntegerDigitsFromTheDecimalCharacter) {
  const struct {
    const char* digits;
    char thousands;
    char decimal;
    const char* expected;
  } cases[] = {
      {"1234567.89", ',', '.', "1,234,567.89"},
      {"123456.00", ',', '.', "123,456.00"},
      {"12345", ',', '.', "12,345"},
      {"123", ',', '.', "123"},
      {"1000.123456", ',', '.', "1,000.123456"},  // never among the decimals
      {"0.00", ',', '.', "0.00"},
      {"1234,50", '.', ',', "1.234,50"},
      {"1234567", ' ', '.', "1 234 567"},
      {"", ',', '.', ""},
      {"1234567.89", '\0', '.', "1234567.89"},  // an empty sThousand groups nothing
  };
  for (const auto& c : cases) {
    char out[kTextBufferSize];
    const int n = GroupThousands(c.digits, c.thousands, c.decimal, out);
    EXPECT_STREQ(out, c.expected) << c.digits;
    EXPECT_EQ(n, static_cast<int>(std::string(c.expected).size())) << c.digits;
  }
}

TEST(NumtextGrouping, StaysWithinTheTextBuffer) {
  const std::string digits(1000, '9');
  char out[kTextBufferSize + 8];
  std::fill(std::begin(out), std::end(out), 'x');
  EXPECT_EQ(GroupThousands(digits.c_str(), ',', '.', out), static_cast<int>(kTextCapacity));
  EXPECT_EQ(out[kTextCapacity], '\0');
  EXPECT_EQ(out[kTextBufferSize], 'x');
}

TEST(NumtextInvalidChar, AllowsOnlyWhatADisplayTextHolds) {
  const struct {
    const char* text;
    const char* symbol;
    bool invalid;
  } cases[] = {
      {"", "$", false},    {"(1,234.50)", "$", false}, {"-$5", "$", false},   {"+5", "$", false},
      {"$ 5", "$", true},  {"1e5", "$", true},         {"12abc", "$", true},  {"DM5", "DM", true},
      {"D5", "DM", false}, {"EUR1.50", "EUR", true},   {"--..5", "$", false}, {"5\xA3", "$", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(HoldsInvalidChar(c.text, ',', '.', c.symbol[0]), c.invalid) << c.text;
  }
}

TEST(NumtextInvalidChar, TakesTheLocaleCharacters) {
  EXPECT_FALSE(HoldsInvalidChar("1 234,5", ' ', ',', '$'));
  EXPECT_TRUE(HoldsInvalidChar("1,234.5", ' ', ',', '$'));  // "." is no longer allowed
}

TEST(NumtextCaret, KeepsDistanceFromTheDecimalCharacterWithin16Bits) {
  const struct {
    SHORT index;
    SHORT offset;
    LONG length;
    LONG expected;
  } cases[] = {
      {5, 0, 8, 5},
      {5, 2, 8, 3},
      {5, -10, 8, 8},  // past the end: the end
      {1, 3, 4, 0},
      {4, -2, 4, 4},
      {0, 0, 0, 0},
      {5, -32768, 8, 0},  // 5 + 32768 wraps to -32763 in 16 bits: clamped to 0
      {100, -32700, 1024, 0},
      {-32768, 1, 1024, 1024},  // -32769 wraps to 32767: clamped to the length
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CaretFromSeparator(c.index, c.offset, c.length), c.expected)
        << c.index << " - " << c.offset;
  }
}

}  // namespace
