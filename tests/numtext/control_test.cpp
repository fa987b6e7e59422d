// The engine's operations on a control: the record comes from the host, the locale from
// WIN.INI at every call, and the text and caret are written back into the record.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "control_fixture.h"
#include "numtext/format_display_text.h"
#include "numtext/invalid_char.h"
#include "numtext/parse_display_text.h"
#include "numtext/scratch_texts.h"
#include "numtext/separator_index.h"

namespace {

using numtext_test::ControlFixture;

using NumtextControl = ControlFixture;

// Both limits are given as bit patterns so that each is one exact single, about 3.3E+38 and about
// -1.1E+38. The reading cases expect the very next single past a limit, which a limit rounded
// differently would shift.
const float kDefaultMax = std::bit_cast<float>(0x7F7843B0u);
const float kDefaultMin = std::bit_cast<float>(0xFEA58275u);
constexpr float kInf = std::numeric_limits<float>::infinity();

// One formatting run: the settings that go into the record, then the text and caret expected back.
// For money and separator -1 is on and 0 is off, while -1 decimals takes the count from the
// locale, as iDigits=7 shows with its six decimals. The offset counts characters to the left of
// the decimal character, or of the text's end when no decimals are shown.
struct FormatCase {
  const char* label;
  const char* intl;  // [intl] lines, nullptr for no section
  SHORT money;
  SHORT decimals;
  SHORT separator;
  std::string text;
  SHORT offset;
  std::string expected;
  LONG selStart;
};

// The caret expected is the index of the decimal character less the offset, kept between 0 and the
// text's length. In "1,234.00" the point is at 5, so offset 2 gives 3, and offset -10 gives 15,
// which is cut to 8. With offset -32768 and the point at 1, the result 32769 wraps to -32767 and
// is cut to 0.
TEST_F(NumtextControl, FormatsTheTextAndPlacesTheCaret) {
  const FormatCase cases[] = {
      {"no [intl]: decimal", nullptr, 0, -1, 0, "", 0, "0.00", 1},
      {"no [intl]: money", nullptr, -1, -1, 0, "", 0, "$0.00", 2},
      {"no [intl]: a negative grouped amount", nullptr, -1, -1, -1, "-1234.5", 0, "($1,234.50)", 7},
      {"iCurrency 1 puts no space", "iCurrency=1\niNegCurr=3\n", -1, 2, 0, "-1.5", 0, "$1.50-", 2},
      {"iCurrency 2 puts a space", "iCurrency=2\niNegCurr=3\n", -1, 2, 0, "-1.5", 0, "$ 1.50-", 3},
      {"caret two left of the point", nullptr, 0, 2, -1, "1234", 2, "1,234.00", 3},
      {"caret past the end", nullptr, 0, 2, -1, "1234", -10, "1,234.00", 8},
      {"no decimals: the caret counts from the end", nullptr, 0, 0, 0, "2.5", 0, "3", 1},
      {"no decimals, one left of the end", nullptr, 0, 0, 0, "2.5", 1, "3", 0},
      {"iDigits 7 prints six decimals", "iDigits=7\n", 0, -1, 0, "1.5", 0, "1.500000", 1},
      {"iCurrDigits 0", "iCurrDigits=0\n", -1, -1, 0, "1.5", 0, "$2", 2},
      {"DecimalPlaces wins over the locale", "iDigits=4\n", 0, 1, 0, "1.25", 0, "1.3", 1},
      {"comma decimal, full-stop grouping", "sDecimal=,\nsThousand=.\n", 0, 2, -1, "1.234,5", 0,
       "1.234,50", 5},
      {"iNegCurr 8 with iCurrency 3", "iNegCurr=8\niCurrency=3\n", -1, 2, -1, "-1234.5", 0,
       "-1,234.50 $", 6},
      {"a three-letter symbol", "sCurrency=EUR\niNegCurr=3\niCurrency=2\n", -1, 2, 0, "-1.5", 0,
       "EUR 1.50-", 5},
      {"a four-letter symbol shows three", "sCurrency=EURO\n", -1, 2, 0, "1.5", 0, "EUR1.50", 4},
      {"only the first character of sDecimal", "sDecimal=,x\n", 0, 2, 0, "1,5", 0, "1,50", 1},
      {"an unknown iNegCurr keeps sign and symbol", "iNegCurr=42\n", -1, 2, -1, "-1234.5", 0,
       "($1,234.50)", 7},
      {"a negative iNegCurr keeps sign and symbol", "iNegCurr=-1\n", -1, 2, 0, "-1234.5", 0,
       "($1234.50)", 6},
      {"20-digit integer", nullptr, 0, 2, 0, "12345678901234567890", 0, "12345678901234570000.00",
       20},
      {"an empty sThousand keeps every digit", "sThousand=\n", 0, 2, -1, "1234567", 0, "1234567.00",
       7},
      // The caret goes before the amount's decimal character, not the symbol's.
      {"a symbol holding the decimal character", "sCurrency=kr.\n", -1, 2, 0, "1.5", 0, "kr.1.50",
       4},
      {"a money text whose symbol holds the decimal character stays put", "sCurrency=kr.\n", -1, 2,
       0, "kr.1.50", 0, "kr.1.50", 4},
      {"with the symbol holding the decimal character after the amount",
       "sCurrency=Fr.\niNegCurr=5\n", -1, 2, 0, "-1.5", 1, "-1.50Fr.", 1},
      {"a money text keeps its amount when the style changes to decimal", "sCurrency=kr.\n", 0, 2,
       0, "kr.1.50", 0, "1.50", 1},
      {"the caret arithmetic wraps in 16 bits", nullptr, 0, 2, 0, "5", -32768, "5.00", 0},
  };
  for (const FormatCase& c : cases) {
    // All cases run on one control, so each writes the locale and every record field it depends
    // on, and nothing carries over from the case before.
    WriteIntl(c.intl);
    Rec().MoneyFormat = c.money;
    Rec().DecimalPlaces = c.decimals;
    Rec().Separator = c.separator;
    // 99 lies past the end of every expected text, so a call that left the caret alone could not
    // pass.
    Rec().SelStart = 99;
    Rec().SelLength = -1;
    SetText(c.text);
    MoveRecords();
    FormatDisplayText(hctl_, Hwnd(), c.offset);
    // Text() and Rec() are called again after the operation; the test keeps no pointer or
    // reference to the record or its text across MoveRecords().
    EXPECT_EQ(std::string(Text()), c.expected) << c.label;
    // The braces make a temporary LONG, so EXPECT_EQ binds its reference to a copy and not to the
    // record's own field.
    EXPECT_EQ(LONG{Rec().SelStart}, c.selStart) << c.label;
    // The selection's other end, one left of the caret, is left where it is, except that it
    // cannot go before the text's start.
    EXPECT_EQ(LONG{Rec().SelLength}, c.selStart > 0 ? -1 : 0) << c.label;
  }
}

// The text holds letters, which formatting would drop, so finding it unchanged shows that the pass
// did not run at all, and not merely that it had nothing to alter.
TEST_F(NumtextControl, NothingHappensUntilTheControlIsCreated) {
  Rec().Created = 0;
  Rec().Separator = -1;
  Rec().SelStart = 3;
  SetText("12abc");
  MoveRecords();
  FormatDisplayText(hctl_, Hwnd(), 0);
  EXPECT_EQ(std::string(Text()), "12abc");
  EXPECT_EQ(LONG{Rec().SelStart}, 3);
}

TEST_F(NumtextControl, NothingHappensOnceTheTextBlockIsGone) {
  // The block's handle and the text pointer are kept so that they can be put back at the end. With
  // both zeroed there is no text to compare, so the caret alone shows that the call wrote nothing.
  const WORD block = Rec().hTextBlock;
  const FARPTR text = Rec().lpText;
  Rec().hTextBlock = 0;
  Rec().lpText = 0;
  Rec().SelStart = 3;
  MoveRecords();
  FormatDisplayText(hctl_, Hwnd(), 0);
  // EXPECT lets the test go on after a failure; an ASSERT would return here and leave the record
  // without its text block.
  EXPECT_EQ(LONG{Rec().SelStart}, 3);
  Rec().hTextBlock = block;
  Rec().lpText = text;
}

TEST_F(NumtextControl, ALocaleChangeShowsAtTheNextCall) {
  SetText("1234.5");
  FormatDisplayText(hctl_, Hwnd(), 0);
  EXPECT_EQ(std::string(Text()), "1234.50");
  WriteIntl("sDecimal=,\n");
  // The same text is measured under the new locale: its point is no longer the decimal character,
  // so the result is the text's length, 7, and not the point's index, 4.
  EXPECT_EQ(SeparatorIndex(hctl_, "1234.50"), 7);
  SetText("1234,5");
  FormatDisplayText(hctl_, Hwnd(), 0);
  EXPECT_EQ(std::string(Text()), "1234,50");
}

// A formatting pass does not clear the scratch texts first: whatever an earlier operation left
// in them, the text, caret and selection come out the same, since every step writes its text
// with its NUL and reads no further. Seeded random texts, settings and locales, each formatted
// once after the scratch texts were cleared and once after they were filled with digits.
TEST_F(NumtextControl, WhatTheScratchTextsHeldBeforeChangesNoFormatting) {
  // These settings reach different branches of reading and layout: a symbol that holds the decimal
  // character, one that holds a digit, one set after the amount with a space, swapped separators,
  // and both separators empty.
  const char* const kIntl[] = {
      nullptr,
      "sCurrency=kr.\n",
      "sDecimal=,\nsThousand=.\n",
      "sCurrency=EUR\niNegCurr=8\niCurrency=3\n",
      "sCurrency=R1\niNegCurr=4\n",
      "sDecimal=\nsThousand=\n",
  };
  // Besides digits, signs and separators, the set has the letters of "kr." and "R1", so that a
  // random text can contain a whole currency symbol or a part of one.
  const char kCharacters[] = "0123456789.,-()+$ Rkr";
  std::mt19937 rng(0x53435254);
  // A plain remainder is used because the standard fixes the output of mt19937 but not that of its
  // distributions, so the same texts come up with every library. The result runs from 0 to n - 1.
  const auto below = [&rng](uint32_t n) { return static_cast<int>(rng() % n); };
  for (const char* intl : kIntl) {
    WriteIntl(intl);
    for (int i = 0; i < 300; ++i) {
      std::string text;
      // About one text in eight has 1022 to 1024 characters, at or just under the most a text
      // holds, where an overrun of the scratch texts would show. The others have 0 to 23, so empty
      // texts occur too.
      const int length = below(8) == 0 ? 1024 - below(3) : below(24);
      // sizeof counts the literal's closing NUL, and the 1 taken off keeps it from being drawn,
      // which would end the text early.
      for (int k = 0; k < length; ++k) text += kCharacters[below(sizeof kCharacters - 1)];
      const SHORT money = below(2) == 0 ? 0 : -1;
      // Runs from -2 to 6, so negative counts are tried as well as each explicit count up to the
      // six decimals that can be shown.
      const auto decimals = static_cast<SHORT>(below(9) - 2);
      const SHORT separator = below(2) == 0 ? 0 : -1;
      const auto offset = static_cast<SHORT>(below(24) - 12);
      const LONG selStart = below(30);
      const LONG selLength = below(9) - 4;
      std::string shown[2];
      LONG caret[2];
      LONG selection[2];
      for (int pass = 0; pass < 2; ++pass) {
        // The second fill leaves no NUL anywhere in the buffers. A step that read past its own
        // text would pick up nines and give another number, while after the first fill it would
        // stop at once.
        std::memset(WorkText, pass == 0 ? '\0' : '9', sizeof WorkText);
        std::memset(OutText, pass == 0 ? '\0' : '9', sizeof OutText);
        // Formatting writes the text, caret and selection back into the record, so the second pass
        // must set all of its inputs again to start from the same state as the first.
        Rec().MoneyFormat = money;
        Rec().DecimalPlaces = decimals;
        Rec().Separator = separator;
        Rec().SelStart = selStart;
        Rec().SelLength = selLength;
        SetText(text);
        FormatDisplayText(hctl_, Hwnd(), offset);
        shown[pass] = Text();
        caret[pass] = Rec().SelStart;
        selection[pass] = Rec().SelLength;
      }
      // ASSERT ends the test at the first difference, so one fault is not reported for up to 1800
      // texts. The message gives the text and locale needed to repeat it.
      ASSERT_EQ(shown[1], shown[0]) << "\"" << text << "\" in " << (intl ? intl : "no [intl]");
      ASSERT_EQ(caret[1], caret[0]) << "\"" << text << "\"";
      ASSERT_EQ(selection[1], selection[0]) << "\"" << text << "\"";
    }
  }
}

// One reading run with its own limits. A number past a limit is expected as the next single beyond
// that limit, which keeps it recognisable as out of range.
struct ParseCase {
  const char* label;
  const char* intl;
  std::string text;
  float maxReal;
  float minReal;
  float expected;
};

// The number must be compared with the limits before it is narrowed. 16777217 is a tie between two
// singles and narrows to 16777216, which would pass a MaxReal of 2^24, so the expected result
// there is the next single, 16777218. When the limit is the largest single itself, no finite
// single lies beyond it and the limit is returned instead of an infinity.
TEST_F(NumtextControl, ReadsTheValueAsASingle) {
  // 400 nines overflow even a double, while the 39 nines used further down fit a double but no
  // single, so the two overflows are tried separately.
  const std::string beyondDouble(400, '9');
  const float aboveDefault = std::nextafter(kDefaultMax, kInf);
  const float belowDefault = std::nextafter(kDefaultMin, -kInf);
  const float twoTo24 = 16777216.0f;
  const ParseCase cases[] = {
      {"a money amount in parentheses", nullptr, "($1,234.50)", kDefaultMax, kDefaultMin, -1234.5f},
      {"a trailing minus", nullptr, "1,234.56-", kDefaultMax, kDefaultMin, -1234.56f},
      {"minus, symbol, space", nullptr, "-$ 7", kDefaultMax, kDefaultMin, -7.0f},
      {"a second point ends the number", nullptr, "12.3.4", kDefaultMax, kDefaultMin, 12.3f},
      {"empty", nullptr, "", kDefaultMax, kDefaultMin, 0.0f},
      {"comma decimal", "sDecimal=,\nsThousand=.\n", "1.234,5", kDefaultMax, kDefaultMin, 1234.5f},
      {"2^24 + 1 is a single's 2^24", nullptr, "16777217", kDefaultMax, kDefaultMin, twoTo24},
      {"0.1 is the single nearest it", nullptr, "0.1", kDefaultMax, kDefaultMin, 0.1f},
      {"3.3E+38 lies above the default MaxReal", nullptr, "330000000000000000000000000000000000000",
       kDefaultMax, kDefaultMin, aboveDefault},
      {"2^24 + 1 above a MaxReal of 2^24", nullptr, "16777217", twoTo24, -twoTo24, 16777218.0f},
      {"beyond a double", nullptr, beyondDouble, kDefaultMax, kDefaultMin, aboveDefault},
      {"beyond a double, negative", nullptr, "-" + beyondDouble, kDefaultMax, kDefaultMin,
       belowDefault},
      {"-1.1E+38 lies below the default MinReal", nullptr,
       "-110000000000000000000000000000000000000", kDefaultMax, kDefaultMin, belowDefault},
      {"negative, larger than MaxReal, within MinReal", nullptr, "-500", 100.0f, -1000.0f, -500.0f},
      {"beyond the largest single as MaxReal", nullptr, beyondDouble,
       std::numeric_limits<float>::max(), kDefaultMin, std::numeric_limits<float>::max()},
      {"39 nines above the largest single as MaxReal", nullptr, std::string(39, '9'),
       std::numeric_limits<float>::max(), kDefaultMin, std::numeric_limits<float>::max()},
      {"39 nines below its negative as MinReal", nullptr, "-" + std::string(39, '9'), kDefaultMax,
       -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()},
  };
  for (const ParseCase& c : cases) {
    WriteIntl(c.intl);
    Rec().MaxReal = c.maxReal;
    Rec().MinReal = c.minReal;
    SetText(c.text);
    MoveRecords();
    // The comparison is exact, with no tolerance, because the neighbouring single is already a
    // wrong answer in the cases at the limits.
    EXPECT_EQ(ParseDisplayText(hctl_, Text()), c.expected) << c.label;
  }
}

// The symbol's own full stop is the danger here. Were it taken as the decimal character, "Fr.
// 1,234.50" would start with a point, end at the second one and read as 0.1234.
TEST_F(NumtextControl, ATextReadsWithoutItsCurrencySymbol) {
  WriteIntl("sCurrency=Fr.\niNegCurr=2\niCurrency=2\n");
  const struct {
    SHORT money;
    const char* text;
    float expected;
  } cases[] = {
      {-1, "Fr. 1,234.50", 1234.5f},
      {-1, "Fr. -0.25", -0.25f},
      {0, "Fr. 1,234.50", 1234.5f},  // read in decimal style before it was formatted
  };
  for (const auto& c : cases) {
    Rec().MoneyFormat = c.money;
    MoveRecords();
    EXPECT_EQ(ParseDisplayText(hctl_, c.text), c.expected) << c.text;
  }
}

// In decimal style a symbol that does not hold the decimal character is no whole to pass
// over: its letters are dropped one by one, and a digit in it stays a digit of the text. In
// money style the symbol holding a digit is the one the formatter writes, and it is passed over
// whole, so that the money text reads as the amount it shows.
TEST_F(NumtextControl, ASymbolHoldingADigitCountsAsTheAmountsOnlyInDecimalStyle) {
  WriteIntl("sCurrency=R1\n");
  // The same "R15" gives 15 in decimal style, where only the R is dropped, and 5 in money style,
  // where "R1" is passed over. A money text without the symbol, "15", keeps its first digit.
  const struct {
    SHORT money;
    const char* text;
    float expected;
  } cases[] = {
      {0, "R15", 15.0f}, {0, "R12.50", 12.5f},      {-1, "R115.00", 15.0f}, {-1, "R15", 5.0f},
      {-1, "15", 15.0f}, {-1, "(R112.50)", -12.5f}, {-1, "R1 7.25", 7.25f},
  };
  for (const auto& c : cases) {
    Rec().MoneyFormat = c.money;
    MoveRecords();
    EXPECT_EQ(ParseDisplayText(hctl_, c.text), c.expected) << c.text;
  }
}

// The sign is taken from the text even when no digit follows. Since -0.0 compares equal to 0.0,
// the first check cannot tell them apart and signbit is needed.
TEST_F(NumtextControl, ALoneMinusReadsAsNegativeZero) {
  const float v = ParseDisplayText(hctl_, "-");
  EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(std::signbit(v));
}

// The result is the zero-based index of the amount's decimal character, or the text's length when
// it has none, which makes it 0 for an empty text.
TEST_F(NumtextControl, SeparatorIndexInTheControlsLocale) {
  const struct {
    const char* intl;
    const char* text;
    SHORT expected;
  } cases[] = {
      {nullptr, "1,234.00", 5},
      {nullptr, "1234", 4},
      {nullptr, "", 0},
      {nullptr, "$.50", 1},
      {"sDecimal=,\n", "1.234,5", 5},
      // The symbol's point is passed over: the caret is measured from the amount's.
      {"sCurrency=kr.\n", "kr.1.50", 4},
      {"sCurrency=Fr.\niNegCurr=4\n", "(1.50Fr.)", 2},
      {"sCurrency=R1\n", "R1.50", 2},
  };
  for (const auto& c : cases) {
    WriteIntl(c.intl);
    MoveRecords();
    EXPECT_EQ(SeparatorIndex(hctl_, c.text), c.expected) << c.text;
  }
}

// The check takes the text alone, without the control, so no record is prepared. Of the currency
// symbol only the first character is accepted: with "DM", "D5" passes and "DM5" does not. A space
// counts as invalid, even between symbol and amount.
TEST_F(NumtextControl, InvalidCharactersInTheControlsLocale) {
  const struct {
    const char* intl;
    const char* text;
    SHORT expected;
  } cases[] = {
      {nullptr, "", 0},
      {nullptr, "(1,234.50)", 0},
      {nullptr, "-$5", 0},
      {nullptr, "$ 5", 1},
      {nullptr, "1e5", 1},
      {"sCurrency=DM\n", "DM5", 1},
      {"sCurrency=DM\n", "D5", 0},
      {"sCurrency=EUR\n", "EUR 1.50-", 1},  // a money text this locale itself shows
      {"sDecimal=,\nsThousand=.\n", "1.234,5", 0},
      {"sDecimal=,\nsThousand=.\n", "$1 234", 1},
  };
  for (const auto& c : cases) {
    WriteIntl(c.intl);
    EXPECT_EQ(HasInvalidChar(c.text), c.expected) << c.text;
  }
}

}  // namespace
