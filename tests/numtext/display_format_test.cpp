// The display form of texts: the formatter's cases, idempotence over many locales, and the
// parser reading back what the formatter shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "contracts/realinputdata.h"
#include "exact_decimal.h"
#include "numtext/decimal_printer.h"
#include "numtext/display_format.h"
#include "numtext/display_number.h"
#include "numtext/single_range.h"

namespace {

using numtext_test::FromText;
using numtext_test::LargestDouble;

struct Locale {
  const char* label;
  char decimal;
  char thousands;
  const char* symbol;
  bool spaced;
  INT negCurr;
};

constexpr Locale kDefault{"default", '.', ',', "$", false, 0};

DisplayFormat Decimal(int decimals, bool group = false, const Locale& l = kDefault) {
  DisplayFormat f{};
  f.decimal = l.decimal;
  f.thousands = l.thousands;
  f.decimals = decimals;
  f.group = group;
  return f;
}

DisplayFormat Money(int decimals, bool group = false, const Locale& l = kDefault) {
  DisplayFormat f = Decimal(decimals, group, l);
  f.money = true;
  const size_t n = std::min(std::strlen(l.symbol), sizeof f.symbol - 1);
  std::memcpy(f.symbol, l.symbol, n);
  f.symbol[n] = '\0';
  f.spaced = l.spaced;
  f.negCurr = l.negCurr;
  return f;
}

std::string Format(const std::string& text, const DisplayFormat& f) {
  char work[kTextBufferSize];
  char out[kTextBufferSize];
  const int n = FormatNumberText(text.c_str(), f, work, out);
  EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
  return out;
}

double Read(const std::string& text, char decimal = '.', const char* symbol = "") {
  char scratch[kTextBufferSize];
  return ReadDisplayNumber(text.c_str(), decimal, symbol, scratch);
}

struct FormatCase {
  const char* label;
  std::string text;
  DisplayFormat format;
  std::string expected;
};

TEST(NumtextDisplayFormat, BringsTextsIntoDisplayForm) {
  const Locale iNegCurr8{"iNegCurr 8", '.', ',', "$", false, 8};
  const Locale iNegCurr8Spaced{"iNegCurr 8, iCurrency 3", '.', ',', "$", true, 8};
  const Locale comma{"comma decimal", ',', '.', "$", false, 0};
  const Locale euro{"three letters", '.', ',', "EUR", true, 3};
  const FormatCase cases[] = {
      {"empty, decimal style", "", Decimal(2), "0.00"},
      {"empty, money style", "", Money(2), "$0.00"},
      {"grouped", "1234567.891", Decimal(2, true), "1,234,567.89"},
      {"grouped money", "1234567.891", Money(2, true), "$1,234,567.89"},
      {"negative money in parentheses", "-1234.5", Money(2, true), "($1,234.50)"},
      {"iNegCurr 8", "-1234.5", Money(2, true, iNegCurr8), "-1,234.50$"},
      {"iNegCurr 8 with iCurrency 3", "-1234.5", Money(2, true, iNegCurr8Spaced), "-1,234.50 $"},
      {"parentheses make it negative", "(5)", Decimal(2), "-5.00"},
      {"a lone minus", "-", Decimal(2), "-0.00"},
      {"the sign comes from the text", "-0.001", Decimal(2), "-0.00"},
      {"plus is dropped", "+7", Decimal(2), "7.00"},
      {"letters are dropped", "12abc34", Decimal(2), "1234.00"},
      {"a second point ends the number", "1.2.3", Decimal(2), "1.20"},
      {"no decimals rounds half up", "2.5", Decimal(0), "3"},
      {"1.005 with two decimals", "1.005", Decimal(2), "1.01"},
      {"20-digit integer", "12345678901234567890", Decimal(2), "12345678901234570000.00"},
      {"20-digit integer grouped", "12345678901234567890", Decimal(2, true),
       "12,345,678,901,234,570,000.00"},
      {"comma locale", "1.234,5", Decimal(2, true, comma), "1.234,50"},
      {"three-letter symbol", "-1.5", Money(2, false, euro), "EUR 1.50-"},
      {"the layout of 0 for a money text read again", "($1,234.50)", Money(2, true), "($1,234.50)"},
      {"six decimals", "0.1234565", Decimal(6), "0.123457"},
  };
  for (const FormatCase& c : cases) EXPECT_EQ(Format(c.text, c.format), c.expected) << c.label;
}

TEST(NumtextDisplayFormat, MoneyLayoutsOfEveryINegCurr) {
  const struct {
    INT negCurr;
    const char* positive;
    const char* negative;
    const char* negativeSpaced;
  } layouts[] = {
      {0, "$1.50", "($1.50)", "($ 1.50)"}, {1, "$1.50", "-$1.50", "-$ 1.50"},
      {2, "$1.50", "$-1.50", "$ -1.50"},   {3, "$1.50", "$1.50-", "$ 1.50-"},
      {4, "1.50$", "(1.50$)", "(1.50 $)"}, {5, "1.50$", "-1.50$", "-1.50 $"},
      {6, "1.50$", "1.50-$", "1.50- $"},   {7, "1.50$", "1.50$-", "1.50 $-"},
      {8, "1.50$", "-1.50$", "-1.50 $"},   {9, "$1.50", "-$1.50", "-$ 1.50"},
      {10, "$1.50", "$1.50-", "$ 1.50-"},
  };
  for (const auto& l : layouts) {
    const Locale plain{"", '.', ',', "$", false, l.negCurr};
    const Locale spaced{"", '.', ',', "$", true, l.negCurr};
    EXPECT_EQ(Format("1.5", Money(2, false, plain)), l.positive) << l.negCurr;
    EXPECT_EQ(Format("-1.5", Money(2, false, plain)), l.negative) << l.negCurr;
    EXPECT_EQ(Format("-1.5", Money(2, false, spaced)), l.negativeSpaced) << l.negCurr;
  }
}

// A locale setting the control does not know lays amounts out as iNegCurr 0 does, keeping sign
// and symbol, with grouping on or off.
TEST(NumtextDisplayFormat, UnknownINegCurrKeepsSignAndSymbol) {
  for (INT negCurr : {INT{-32768}, INT{-1}, INT{11}, INT{32767}}) {
    for (bool group : {false, true}) {
      const Locale odd{"", '.', ',', "$", false, negCurr};
      const std::string amount = group ? "1,234.50" : "1234.50";
      EXPECT_EQ(Format("-1234.5", Money(2, group, odd)), "($" + amount + ")") << negCurr;
      EXPECT_EQ(Format("1234.5", Money(2, group, odd)), "$" + amount) << negCurr;
    }
  }
}

// A number beyond the range of a double shows as the largest double under the printing rule, a
// number again, which formats to itself and reads beyond any limit.
TEST(NumtextDisplayFormat, NumberBeyondDoubleRangeShowsAsTheLargestDouble) {
  const std::string huge = std::string(1024, '9');
  EXPECT_EQ(Format(huge, Decimal(2)), LargestDouble(2));
  EXPECT_EQ(Format(std::string("-").append(1000, '9'), Decimal(0)),
            std::string("-").append(LargestDouble(0)));

  const Locale widest{"", '.', ',', "EUR", true, 0};
  const DisplayFormat widestMoney = Money(6, true, widest);
  const std::string shown = Format(std::string("(").append(huge, 1), widestMoney);
  EXPECT_LT(shown.size(), kTextCapacity);
  EXPECT_EQ(shown.substr(0, 12), "(EUR 179,769");
  EXPECT_EQ(Format(shown, widestMoney), shown);

  // 1.797693134862316E+308 lies past the largest double, so it reads as an infinity, and as a
  // single beyond the limits, or at the widest ones, as the lowest single itself.
  const float largest = std::numeric_limits<float>::max();
  EXPECT_EQ(Read(shown), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(SingleWithinLimits(Read(shown), largest, -largest), -largest);
  EXPECT_GT(SingleWithinLimits(Read(Format(huge, Decimal(2))), 3.3e38f, -1.1e38f), 3.3e38f);
}

// A text of 1024 digits with no NUL where a text ends: a sign mark past the 1024th character is
// no part of it, so the working copy holds the digits alone and stays within its buffer.
TEST(NumtextDisplayFormat, ASignPastTheTextsEndIsNoPartOfIt) {
  char text[kTextBufferSize + 2];
  std::fill_n(text, kTextCapacity, '9');
  text[kTextCapacity] = '-';
  text[kTextCapacity + 1] = '\0';
  char work[kTextBufferSize];
  char out[kTextBufferSize];
  FormatNumberText(text, Decimal(2), work, out);
  EXPECT_EQ(std::string(out), LargestDouble(2));
}

TEST(NumtextDisplayFormat, EmptyThousandsCharacterKeepsEveryDigit) {
  const Locale noThousands{"", '.', '\0', "$", false, 0};
  EXPECT_EQ(Format("1234567.891", Decimal(2, true, noThousands)), "1234567.89");
}

std::vector<Locale> IdempotenceLocales() {
  std::vector<Locale> locales = {
      kDefault,
      {"comma decimal, full-stop grouping", ',', '.', "$", false, 0},
      {"space grouping", '.', ' ', "$", false, 0},
      {"three-letter symbol", '.', ',', "EUR", false, 5},
      {"a symbol holding the decimal character, before the number", '.', ',', "Fr.", true, 2},
      {"a symbol holding the decimal character, after the number", '.', ',', "Fr.", false, 8},
  };
  for (INT negCurr = 0; negCurr <= 10; ++negCurr) {
    locales.push_back({"iNegCurr, iCurrency 0", '.', ',', "$", false, negCurr});
    locales.push_back({"iNegCurr, iCurrency 3", '.', ',', "$", true, negCurr});
  }
  return locales;
}

// Numbers written with "." for the point; the test puts the locale's character in.
const char* const kNumbers[] = {
    "0",          "5",
    "-5",         "0.004",
    "-0.004",     "1.005",
    "2.5",        "999.9995",
    "1234.5",     "-1234567.891",
    "0.1234565",  "100000",
    "-999999.5",  "0.5",
    "1e3",        "12345678901234567890",
    "-0.0000005", "314159.26535",
};

std::string InLocale(const std::string& number, char decimal) {
  std::string text = number;
  for (char& c : text) {
    if (c == '.') c = decimal;
  }
  return text;
}

// The value a display text shows: the number it was made from, printed by the display rule,
// with the sign of the text.
double ShownValue(const std::string& number, int decimals) {
  const bool negative = number.find('-') != std::string::npos;
  std::string digits;
  for (char c : number) {
    if ((c >= '0' && c <= '9') || c == '.') digits += c;
  }
  const std::string printed =
      numtext_test::ReferenceFixed(FromText(digits), PrintedDecimals(decimals));
  const double magnitude = FromText(printed);
  return negative ? -magnitude : magnitude;
}

TEST(NumtextDisplayFormat, FormattingIsIdempotentAndReadsBackItsValue) {
  for (const Locale& locale : IdempotenceLocales()) {
    for (bool money : {false, true}) {
      for (bool group : {false, true}) {
        for (int decimals = 0; decimals <= kMaxPrintedDecimals; ++decimals) {
          const DisplayFormat f =
              money ? Money(decimals, group, locale) : Decimal(decimals, group, locale);
          for (const char* number : kNumbers) {
            const std::string once = Format(InLocale(number, locale.decimal), f);
            const std::string twice = Format(once, f);
            const std::string where = std::string(locale.label) + " " +
                                      std::to_string(locale.negCurr) + (money ? " money" : "") +
                                      (group ? " grouped" : "") + " N=" + std::to_string(decimals) +
                                      " " + number + " -> " + once;
            EXPECT_EQ(twice, once) << where;
            const double shown = ShownValue(number, decimals);
            const char* symbol = money ? locale.symbol : "";
            EXPECT_EQ(Read(once, locale.decimal, symbol), shown) << where;
            EXPECT_EQ(SingleWithinLimits(Read(once, locale.decimal, symbol), 3.3e38f, -1.1e38f),
                      NearestSingle(shown))
                << where;
          }
        }
      }
    }
  }
}

}  // namespace

namespace {

// Whatever a user pastes or a program assigns, up to the 1024 characters a text holds: the
// formatter stays within the buffer, gives a text that formats to itself, and shows the number
// the text held, rounded by the display rule, with its sign.
TEST(NumtextDisplayFormat, AnyTextFormatsToADisplayTextThatStaysPut) {
  std::mt19937 rng(0x4b4f);
  const std::string alphabet = "0123456789012345678901234567890123456789..,,--()+$ eEaZ\xA3\xFF";
  const DisplayFormat formats[] = {
      Decimal(2),
      Decimal(0, true),
      Decimal(6, true),
      Money(2, true),
      Money(3, false, {"", '.', ',', "EUR", true, 6}),
  };
  for (int i = 0; i < 600; ++i) {
    const size_t length = i % 10 == 0 ? kTextCapacity : rng() % 60;
    std::string text;
    for (size_t k = 0; k < length; ++k) text += alphabet[rng() % alphabet.size()];
    for (const DisplayFormat& f : formats) {
      const std::string once = Format(text, f);
      ASSERT_LE(once.size(), kTextCapacity) << text;
      EXPECT_EQ(Format(once, f), once) << text;
      const double held = Read(text);
      const double shown = Read(once);
      EXPECT_EQ(std::signbit(shown), std::signbit(held)) << text;
      if (std::fabs(held) < 1e300) {
        const std::string printed =
            numtext_test::ReferenceFixed(std::fabs(held), PrintedDecimals(f.decimals));
        EXPECT_EQ(std::fabs(shown), FromText(printed)) << text;
      }
    }
  }
}

}  // namespace
