// The small text operations of editing, alone: the sign operations, the place where a digit may
// be typed, and where the caret lands when it moves on to a digit.
#include <gtest/gtest.h>

#include <string>

#include "contracts/realinputdata.h"
#include "edit/caret_steps.h"
#include "edit/char_steps.h"
#include "edit/sign_text.h"

namespace {

struct SignCase {
  const char* text;
  char decimal;
  const char* symbol;
  const char* toggled;
  const char* removed;
};

TEST(EditSignText, MinusTogglesAndPlusClearsTheSign) {
  const SignCase cases[] = {
      {"1,234.56", '.', "$", "-1,234.56", "1,234.56"},
      {"-1,234.56", '.', "$", "1234.56", "1234.56"},
      {"($1,234.50)", '.', "$", "1234.50", "1234.50"},
      {"$1.50", '.', "$", "-$1.50", "$1.50"},
      {"$ 1.50-", '.', "$", "1.50", "1.50"},
      {"-$ 7", '.', "$", "7", "7"},
      {"(5", '.', "$", "5", "5"},
      {"5)", '.', "$", "-5)", "5)"},  // a ")" alone is no sign
      {"", '.', "$", "-", ""},
      {"-", '.', "$", "", ""},
      {"-1.234,5", ',', "$", "1234,5", "1234,5"},
      {"-1,50 EUR", ',', "EUR", "1,50", "1,50"},
      // A symbol that holds the decimal character goes whole, so its point stays out of the
      // amount.
      {"(Fr.1.50)", '.', "Fr.", "1.50", "1.50"},
      {"-1.50 Fr.", '.', "Fr.", "1.50", "1.50"},
      {"Fr.1.50", '.', "Fr.", "-Fr.1.50", "Fr.1.50"},
  };
  for (const SignCase& c : cases) {
    char text[kTextBufferSize];
    char work[kTextBufferSize];
    std::snprintf(text, sizeof text, "%s", c.text);
    EXPECT_TRUE(ToggleSign(text, c.decimal, c.symbol, work));
    EXPECT_STREQ(text, c.toggled) << c.text;
    std::snprintf(text, sizeof text, "%s", c.text);
    RemoveSign(text, c.decimal, c.symbol, work);
    EXPECT_STREQ(text, c.removed) << c.text;
  }
}

TEST(EditSignText, AFullTextHasNoRoomForTheMinusSign) {
  char text[kTextBufferSize];
  char work[kTextBufferSize];
  const std::string full(kTextCapacity, '9');
  std::snprintf(text, sizeof text, "%s", full.c_str());
  EXPECT_FALSE(ToggleSign(text, '.', "$", work));
  EXPECT_EQ(std::string(text), full);
  // One character less leaves room for it.
  std::snprintf(text, sizeof text, "%s", full.substr(1).c_str());
  EXPECT_TRUE(ToggleSign(text, '.', "$", work));
  EXPECT_EQ(std::string(text), std::string("-").append(full, 1));
  // Taking the sign away always fits.
  EXPECT_TRUE(ToggleSign(text, '.', "$", work));
  EXPECT_EQ(std::string(text), full.substr(1));
}

struct DigitPlaceCase {
  const char* text;
  LONG caret;
  SHORT decimalPlaces;
  char decimal;
  const char* symbol;
  bool allowed;
};

TEST(EditDigitPlace, ADigitGoesOnADigitTheDecimalCharacterOrTheSeparatorIndex) {
  const DigitPlaceCase cases[] = {
      {"1,234.56", 0, -1, '.', "$", true},   // on a digit
      {"1,234.56", 1, -1, '.', "$", false},  // on the thousands character
      {"1,234.56", 5, -1, '.', "$", true},   // on the decimal character
      {"1,234.56", 8, -1, '.', "$", false},  // at the end, with decimals
      {"1,234.56", 8, 2, '.', "$", false},
      {"1,234", 5, 0, '.', "$", true},       // at the end without decimals, the separator index
      {"1.5", 3, 0, '.', "$", true},         // at the end while DecimalPlaces is 0
      {"$1.50", 0, -1, '.', "$", false},     // on the currency symbol
      {"-1.50", 0, -1, '.', "$", false},     // on the sign
      {"($1.50)", 6, -1, '.', "$", false},   // on the closing parenthesis
      {"$ 1.50", 1, -1, '.', "$", false},    // on the space
      {"1.234,56", 5, -1, ',', "$", true},   // a comma decimal character
      {"1.234,56", 1, -1, ',', "$", false},  // and its point for thousands
      {"", 0, -1, '.', "$", true},           // an empty text: its end is the separator index
      // The decimal character of a symbol that holds it is no place for a digit.
      {"Fr.1.50", 2, -1, '.', "Fr.", false},
      {"Fr.1.50", 4, -1, '.', "Fr.", true},
      {"1.50 Fr.", 7, -1, '.', "Fr.", false},
      // Nor is the digit of a symbol that money style passes over whole ("R1").
      {"R11.50", 1, -1, '.', "R1", false},
      {"R11.50", 2, -1, '.', "R1", true},
      {"R11.50", 3, -1, '.', "R1", true},
      {"1.50 R1", 6, 0, '.', "R1", false},
  };
  for (const DigitPlaceCase& c : cases) {
    EXPECT_EQ(CanTypeDigitAt(c.text, c.caret, c.decimalPlaces, c.decimal, c.symbol), c.allowed)
        << c.text << " at " << c.caret;
  }
}

TEST(EditCaret, MovesOnOverNonDigitsToTheNextDigitOrTheEnd) {
  const struct {
    const char* text;
    LONG caret;
    const char* passed;  // the symbol passed over whole
    LONG expected;
  } cases[] = {
      {"1,234.56", 1, "", 2},
      {"1,234.56", 5, "", 6},
      {"1,234.56", 6, "", 6},
      {"1,234.56", 8, "", 8},
      {"($1.50)", 0, "", 2},
      {"($1.50)", 6, "", 7},
      {"1.50 EUR", 4, "", 8},
      {"", 0, "", 0},
      // The digit of a symbol passed over whole is the symbol's, not the amount's.
      {"R11.50", 0, "R1", 2},
      {"1.50 R1", 4, "R1", 7},
      {"1.50 R1", 4, "", 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NextDigitFrom(c.text, c.caret, c.passed), c.expected)
        << c.text << " from " << c.caret;
  }
}

TEST(EditCaret, TheDigitTestKnowsDigitsOnly) {
  for (int c = -128; c < 128; ++c) {
    EXPECT_EQ(IsDigitChar(static_cast<char>(c)), c >= '0' && c <= '9') << c;
  }
}

}  // namespace
