// The 1024 characters a text may hold. The formatter keeps a created control's text far below
// them, so typing never reaches them there; a text written into the buffer whole, as one stored
// before formatting could be, can fill them, and then a digit or a minus sign that would take
// it further is refused with a beep, nothing cut and no Change.
#include <string>

#include "typing_fixture.h"

namespace edit_test {
namespace {

using TextLimit = TypingTest;

TEST_F(TextLimit, TheLongestFormattedTextsStayFarBelowTheLimitWhateverIsTyped) {
  Intl("sCurrency=EUR\niCurrency=3\niNegCurr=0\n");
  const HCTL amount = AddFocused(
      {{"MoneyFormat", int64_t{-1}}, {"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{6}}});
  // Past the largest double the formatter shows the largest double.
  ASSERT_EQ(host_->SetProperty(amount, "Text", "-" + std::string(400, '9')), 0);
  const std::string longest = Text(amount);
  EXPECT_EQ(longest.substr(0, 12), "(EUR 179,769");
  EXPECT_LT(longest.size(), 450u);
  const int beeps = win16::BeepCount();
  // Digits at the separator index, digits over the whole text, and the sign keys. No digit
  // can go in at the separator index: the amount would show other digits than typed.
  Type("{END}{LEFT 8}" + std::string(200, '9'));
  EXPECT_EQ(Text(amount), longest);
  EXPECT_EQ(win16::BeepCount() - beeps, 200);
  // Over the digits shown only a 9 over a 9 goes in, and changes nothing.
  Type("{HOME}{RIGHT 5}" + std::string(300, '9') + "--{+}-");
  EXPECT_EQ(Text(amount), longest);
  Type("{+}");
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string(400, '9')), 0);
  Type("-");
  EXPECT_EQ(Text(amount), longest);
}

TEST_F(TextLimit, AFullTextTakesNoFurtherDigitOrMinusSign) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}});
  const std::string full(kTextCapacity, '1');
  const struct {
    const char* label;
    std::string text;
    SHORT decimalPlaces;
    LONG caret;
    const char* keys;
  } cases[] = {
      {"a digit at the separator index of a text without decimal character", full, 2,
       static_cast<LONG>(kTextCapacity), "5"},
      {"a digit appended while DecimalPlaces is 0", std::string(kTextCapacity - 2, '1') + ".5", 0,
       static_cast<LONG>(kTextCapacity), "5"},
      {"a digit before the decimal character", std::string(kTextCapacity - 3, '1') + ".50", 2,
       static_cast<LONG>(kTextCapacity - 3), "5"},
      {"the minus sign", full, 2, 5, "-"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_EQ(c.text.size(), kTextCapacity);
    auto& rec = const_cast<RealInputData&>(Record(amount));
    rec.DecimalPlaces = c.decimalPlaces;
    Show(amount, c.text, c.caret);
    events_.clear();
    const int beeps = win16::BeepCount();
    Type(c.keys);
    EXPECT_EQ(Text(amount), c.text);
    EXPECT_EQ(SelStart(amount), c.caret);
    EXPECT_EQ(win16::BeepCount(), beeps + 1);
    EXPECT_EVENTS(ControlEvents(), {});
  }
}

TEST_F(TextLimit, OneCharacterBelowTheLimitADigitStillGoesIn) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}});
  // Leading zeros fill the text; the amount is small enough to show as typed.
  Show(amount, std::string(kTextCapacity - 2, '0') + "1", static_cast<LONG>(kTextCapacity - 1));
  events_.clear();
  Type("5");
  EXPECT_EQ(Text(amount), "15.00");
  EXPECT_EVENTS(ControlEvents(), {"Amount_Change"});
}

// Overwriting and replacing a selection never grow the text, and a paste keeps within it.
TEST_F(TextLimit, EditsThatDoNotGrowTheTextStillWorkOnAFullOne) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}});
  // Leading zeros, so that the amount shows as typed whatever digit goes in at its end.
  const std::string full = std::string(kTextCapacity - 4, '0') + "1111";
  const LONG ones = static_cast<LONG>(kTextCapacity - 4);
  const struct {
    const char* label;
    LONG caret;
    LONG selLength;
    const char* keys;
  } cases[] = {
      {"overwrite", ones, 0, "2"},
      {"a digit over a selection", ones + 1, 2, "2"},
      {"Delete", 3, 0, "{DEL}"},
      {"a paste at the end", static_cast<LONG>(kTextCapacity), 0, "^v"},
  };
  PutClipboard("22222");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    Show(amount, full, c.caret, c.selLength);
    events_.clear();
    const int beeps = win16::BeepCount();
    Type(c.keys);
    EXPECT_LT(Text(amount).size(), kTextCapacity);
    EXPECT_EQ(win16::BeepCount(), beeps);
    EXPECT_FALSE(ControlEvents().empty());
  }
}

}  // namespace
}  // namespace edit_test
