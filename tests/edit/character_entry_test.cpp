// Typed characters: digits that overwrite or grow the integer part, the decimal key, the sign
// keys, the beep of a refused digit and AutoTerminate, in decimal and money style and under
// other locales.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "typing_fixture.h"

namespace edit_test {
namespace {

// One row of a typing table: the state before the keys, the keys, and what has to be seen
// afterwards. Positions count characters of the formatted text, so in 1,234.56 the thousands
// character is at 1 and the decimal character at 5.
struct CharCase {
  const char* label;
  const char* text;  // assigned to Text, so shown formatted
  LONG selStart;
  // Runs from the caret at selStart to the selection's other end, so it is negative when the caret
  // is the right-hand end: 8 with -8 covers 1,234.56 with the caret behind it.
  LONG selLength;
  // In key notation: "{+}" is the plus character, since a bare "+" holds Shift, "~" is Enter, and
  // braces name a key or quote a character.
  const char* keys;
  const char* expectedText;
  LONG expectedStart;
  // The host's KeyDown, KeyPress and KeyUp are left out of this list; an empty list therefore
  // still means that the key arrived but changed nothing.
  std::vector<std::string> events;  // the control's own, in order
  int beeps;
};

// Events are recorded under the control's name, Amount, which is also the name FindControl takes.
constexpr const char* kChange = "Amount_Change";
constexpr const char* kAutoTerminate = "Amount_AutoTerminate";

class CharacterEntry : public TypingTest {
 protected:
  // Runs the rows one after another on the same control, each starting from a fresh Text, so a
  // property set before the call holds for the whole table and the last row's result is still
  // there for the caller. A failed ASSERT leaves Run but not the test that called it.
  void Run(HCTL amount, const std::vector<CharCase>& cases) {
    for (const CharCase& c : cases) {
      SCOPED_TRACE(c.label);
      ASSERT_EQ(host_->SetProperty(amount, "Text", std::string(c.text)), 0);
      // Has to follow the assignment, because the positions refer to the text as formatted.
      PutSelection(amount, c.selStart, c.selLength);
      // Assigning Text raises Change too, so the record is emptied just before the keys are typed.
      events_.clear();
      // The count runs on across cases, so a row is judged by the difference.
      const int beeps = win16::BeepCount();
      Type(c.keys);
      EXPECT_EQ(Text(amount), c.expectedText);
      EXPECT_EQ(SelStart(amount), c.expectedStart);
      // A fixed expectation, not a column: no row in these tables may leave a selection behind. A
      // test where one survives needs its own loop.
      EXPECT_EQ(SelLength(amount), 0);
      EXPECT_EVENTS(ControlEvents(), c.events);
      EXPECT_EQ(win16::BeepCount() - beeps, c.beeps);
    }
  }
};

TEST_F(CharacterEntry, DigitsOverwriteInPlaceAndGrowTheIntegerPartBeforeTheDecimalCharacter) {
  // -1 is Basic's True, the form in which the host hands over a Boolean property.
  const HCTL amount = AddFocused({{"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{2}}});
  // A digit replaces the one under the caret, but right before the decimal character it is
  // inserted: 7 at 5 turns 1,234.56 into 12,347.56, whose decimal character is at 6, and so is the
  // caret. Removing "4.5" and typing 6 leaves 1236 and the old last decimal 6, hence 12,366.00.
  // Replacing a selected first digit leaves the caret at 1, while overwriting that digit carries
  // it on to 2. A digit that changes nothing raises no Change, yet the caret still moves on.
  Run(amount,
      {
          // The worked example on 1,234.56.
          {"on the first digit: the caret moves on over the thousands character",
           "1234.56",
           0,
           0,
           "9",
           "9,234.56",
           2,
           {kChange},
           0},
          {"on the last integer digit: the caret stays before the decimal character",
           "1234.56",
           4,
           0,
           "8",
           "1,238.56",
           5,
           {kChange},
           0},
          {"before the decimal character: inserted and regrouped",
           "1234.56",
           5,
           0,
           "7",
           "12,347.56",
           6,
           {kChange},
           0},
          {"on the last digit: the entry is complete",
           "1234.56",
           7,
           0,
           "1",
           "1,234.51",
           8,
           {kAutoTerminate, kChange},
           0},
          {"at the end: refused with a beep", "1234.56", 8, 0, "3", "1,234.56", 8, {}, 1},
          {"over the whole text", "1234.56", 0, 8, "5", "5.00", 1, {kChange}, 0},
          {"over a selection made leftwards", "1234.56", 8, -8, "5", "5.00", 1, {kChange}, 0},
          {"over a selection holding the decimal character",
           "1234.56",
           4,
           3,
           "6",
           "12,366.00",
           6,
           {kChange},
           0},
          {"over a selection keeping the decimal character",
           "1234.56",
           0,
           1,
           "9",
           "9,234.56",
           1,
           {kChange},
           0},
          {"a digit equal to the one it overwrites changes nothing",
           "1234.56",
           0,
           0,
           "1",
           "1,234.56",
           2,
           {},
           0},
          {"two digits into the decimals",
           "1234.56",
           6,
           0,
           "78",
           "1,234.78",
           8,
           {kChange, kAutoTerminate, kChange},
           0},
          // A leading zero never survives.
          {"on the zero of 0.00", "0", 0, 0, "5", "5.00", 1, {kChange}, 0},
          {"then a second digit grows the integer part",
           "0",
           0,
           0,
           "53",
           "53.00",
           2,
           {kChange, kChange},
           0},
          {"before the decimal character of 0.00", "0", 1, 0, "7", "7.00", 1, {kChange}, 0},
          {"a zero before the decimal character of 0.00", "0", 1, 0, "0", "0.00", 1, {}, 0},
          {"on the thousands character: refused", "1234.56", 1, 0, "5", "1,234.56", 1, {}, 1},
          {"on the minus sign: refused", "-1234.56", 0, 0, "5", "-1,234.56", 0, {}, 1},
      });
}

// The counterpart of the refused digit: a character that has no meaning here is dropped silently,
// and only a digit that cannot go in beeps.
TEST_F(CharacterEntry, OtherCharactersAreIgnoredWithoutASound) {
  const HCTL amount = AddFocused({{"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{2}}});
  // The Backspace row moves the caret from 2 to 1 just once. The key-down has already stepped over
  // the thousands character, so the character 8 that follows must not act a second time.
  Run(amount, {
                  {"letters", "1234.56", 3, 0, "abcXYZ", "1,234.56", 3, {}, 0},
                  {"space, Enter and Escape", "1234.56", 3, 0, " ~{ESC}", "1,234.56", 3, {}, 0},
                  {"parentheses, thousands character, currency symbol",
                   "1234.56",
                   3,
                   0,
                   "{(}{)},$",
                   "1,234.56",
                   3,
                   {},
                   0},
                  {"Backspace's own character", "1234.56", 2, 0, "{BS}", "1,234.56", 1, {}, 0},
              });
}

TEST_F(CharacterEntry, TheDecimalKeyJumpsIntoTheDecimalsInDecimalEntryStyleOnly) {
  const HCTL amount = AddFocused({{"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{2}}});
  // The target is 6, right behind the decimal character of 1,234.56, wherever the caret was. In
  // ".9" the 9 therefore lands on the 5 and gives 1,234.96. Moving the caret is no change of text,
  // so no event is raised.
  Run(amount, {
                  {"from the start", "1234.56", 0, 0, ".", "1,234.56", 6, {}, 0},
                  {"from the end", "1234.56", 8, 0, ".", "1,234.56", 6, {}, 0},
                  {"with a selection, which goes", "1234.56", 0, 3, ".", "1,234.56", 6, {}, 0},
                  {"then a digit overwrites the first decimal",
                   "1234.56",
                   0,
                   0,
                   ".9",
                   "1,234.96",
                   7,
                   {kChange},
                   0},
              });
  // Switched on the live control; the next key already follows the new style.
  ASSERT_EQ(host_->SetProperty(amount, "EntryStyle", int64_t{1}), 0);
  Run(amount,
      {
          {"Money entry style: nothing happens", "1234.56", 0, 0, ".", "1,234.56", 0, {}, 0},
      });
}

// With no decimal character in the text, its end plays that part: a digit typed there is inserted
// and not refused, and the decimal key goes there.
TEST_F(CharacterEntry, WithoutDecimalsTheEndIsTheSeparatorIndex) {
  const HCTL amount = AddFocused({{"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{0}}});
  // 1,234 ends at 5. A 5 typed there makes 12,345 with the caret at 6 and no AutoTerminate,
  // because the integer part may go on growing. A 9 on the last digit at 4 fills the final place
  // and does raise it.
  Run(amount, {
                  {"a digit at the end is inserted", "1234", 5, 0, "5", "12,345", 6, {kChange}, 0},
                  {"overwriting the last digit completes the entry",
                   "1234",
                   4,
                   0,
                   "9",
                   "1,239",
                   5,
                   {kAutoTerminate, kChange},
                   0},
                  {"the decimal key goes to the end", "1234", 0, 0, ".", "1,234", 5, {}, 0},
              });
}

TEST_F(CharacterEntry, MinusTogglesAndPlusClearsTheSignWithTheCaretOnItsDigit) {
  const HCTL amount = AddFocused({{"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{2}}});
  // The sign adds or removes one character in front of the caret, so the caret shifts by one to
  // stay on the same digit: 3 becomes 4 under a new minus, and a second minus brings it back to 3.
  // Each real toggle raises its own Change. A zero keeps its sign as -0.00.
  Run(amount, {
                  {"minus on a digit", "1234.56", 3, 0, "-", "-1,234.56", 4, {kChange}, 0},
                  {"minus twice", "1234.56", 3, 0, "--", "1,234.56", 3, {kChange, kChange}, 0},
                  {"plus on a negative text", "-1234.56", 4, 0, "{+}", "1,234.56", 3, {kChange}, 0},
                  {"plus on an unsigned text changes nothing",
                   "1234.56",
                   3,
                   0,
                   "{+}",
                   "1,234.56",
                   3,
                   {},
                   0},
                  {"minus on zero", "0", 1, 0, "-", "-0.00", 2, {kChange}, 0},
                  {"minus in the decimals", "1234.56", 7, 0, "-", "-1,234.56", 8, {kChange}, 0},
              });
  // Reads what the last row left, so that row has to stay last or this value has to change with
  // it. The f suffix matters: the property has single precision, and the double -1234.56 would not
  // compare equal.
  EXPECT_EQ(ValueReal(amount), -1234.56f);
}

TEST_F(CharacterEntry, InMoneyStyleTheSignsShowAsTheLocaleAsks) {
  const HCTL amount = AddFocused({{"MoneyFormat", int64_t{-1}}, {"Separator", int64_t{-1}}});
  // In ($1,234.56) the digits begin at 2 and the closing parenthesis is at 10. A digit typed on a
  // mark is refused with a beep, but after the last digit at 9 the caret passes the parenthesis
  // and stops at 11, the end. The single minus key adds or removes both parentheses, and the caret
  // moves by the one in front.
  Run(amount,
      {
          {"minus gives the parenthesised form",
           "1234.56",
           3,
           0,
           "-",
           "($1,234.56)",
           4,
           {kChange},
           0},
          {"minus on it makes it positive", "-1234.56", 4, 0, "-", "$1,234.56", 3, {kChange}, 0},
          {"plus on it makes it positive", "-1234.56", 4, 0, "{+}", "$1,234.56", 3, {kChange}, 0},
          {"a digit on the currency symbol is refused",
           "1234.56",
           0,
           0,
           "5",
           "$1,234.56",
           0,
           {},
           1},
          {"a digit on the opening parenthesis is refused",
           "-1234.56",
           0,
           0,
           "5",
           "($1,234.56)",
           0,
           {},
           1},
          {"a digit on the closing parenthesis is refused",
           "-1234.56",
           10,
           0,
           "5",
           "($1,234.56)",
           10,
           {},
           1},
          {"the caret moves on over the closing parenthesis to the end",
           "-1234.56",
           9,
           0,
           "1",
           "($1,234.51)",
           11,
           {kAutoTerminate, kChange},
           0},
      });
  // The control already exists when the locale changes; the row below expects its next text to
  // follow the new setting.
  Intl("iNegCurr=1\n");
  Run(amount, {
                  {"a locale that puts a minus in front",
                   "1234.56",
                   3,
                   0,
                   "-",
                   "-$1,234.56",
                   4,
                   {kChange},
                   0},
              });
}

// The control has to act on the KeyAscii value that the program's handler leaves behind, not on
// the key that was pressed.
TEST_F(CharacterEntry, WhatKeyPressLeavesIsWhatIsTyped) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}});
  SHORT replacement = 0;
  // Installed once for the whole loop. It holds replacement by reference, so setting that variable
  // before Type decides what the handler puts in.
  host_->OnEvent(amount, "KeyPress", [&replacement](vbhost::FiredEvent& ev) {
    ev.Arg("KeyAscii")->value = int64_t{replacement};
  });
  // The caret is not set here: after the assignment of "1" it stands at 1, before the decimal
  // character of 1.00. That is why 9 is inserted to give 19.00 with the caret at 2, and why the
  // cancelled key and the letter leave it at 1.
  const struct {
    SHORT replacement;
    const char* text;
    LONG selStart;
  } cases[] = {
      {'9', "19.00", 2},  // another digit
      {0, "1.00", 1},     // cancelled
      {'-', "-1.00", 2},  // the sign key
      {'x', "1.00", 1},   // a letter
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.replacement);
    replacement = c.replacement;
    ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("1")), 0);
    const int beeps = win16::BeepCount();
    Type("7");
    EXPECT_EQ(Text(amount), c.text);
    EXPECT_EQ(SelStart(amount), c.selStart);
    EXPECT_EQ(win16::BeepCount(), beeps);
  }
}

// The whole keystroke as the program hears it: the host's KeyDown and KeyPress, then the
// control's own events, then KeyUp.
TEST_F(CharacterEntry, AutoTerminateComesBeforeChangeWithinTheKeystroke) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}});
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("1.5")), 0);
  // "1.5" is shown as 1.50, so 3 is its last digit, the one place where a 9 completes the entry.
  PutSelection(amount, 3, 0);
  events_.clear();
  Type("9");
  EXPECT_EQ(Text(amount), "1.59");
  // Compares the full record and not ControlEvents(), since the order against the host's key
  // events is the point. 57 is both the key code and the character code of "9".
  EXPECT_EVENTS(events_,
                {"Amount_KeyDown KeyCode=57 Shift=0", "Amount_KeyPress KeyAscii=57",
                 "Amount_AutoTerminate", "Amount_Change", "Amount_KeyUp KeyCode=57 Shift=0"});
}

// AutoTerminate runs the program's code, which may move the focus, set the text or destroy the
// control; the handler looks its record up again afterwards.
TEST_F(CharacterEntry, AutoTerminateCodeMayChangeTheControl) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}});
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("1.5")), 0);
  // Assigns Text in the middle of the keystroke. The program's 42.00 has to stand afterwards, and
  // Change is heard twice: once for this assignment and once for the keystroke.
  host_->OnEvent(amount, "AutoTerminate", [&](vbhost::FiredEvent&) {
    EXPECT_EQ(host_->SetProperty(amount, "Text", std::string("42")), 0);
  });
  PutSelection(amount, 3, 0);
  events_.clear();
  Type("9");
  EXPECT_EQ(Text(amount), "42.00");
  EXPECT_EVENTS(ControlEvents(), {kAutoTerminate, kChange, kChange});

  // Takes the place of the handler above. The control is gone when it returns, so no Change may
  // follow.
  host_->OnEvent(amount, "AutoTerminate",
                 [&](vbhost::FiredEvent&) { host_->DestroyControl(amount); });
  // 4 is the last digit of 42.00, the text that the first half left behind.
  PutSelection(amount, 4, 0);
  events_.clear();
  Type("1");
  EXPECT_EVENTS(ControlEvents(), {kAutoTerminate});
  // 0 is the answer for a name that is not there. The handle in amount is dead by now, so the
  // control is looked up by name.
  EXPECT_EQ(host_->FindControl("Amount"), 0u);
}

// MaxReal does not hold back the keyboard: each of the three digits goes in with its Change and
// without a beep, and the value read is the typed 999, not the limit of 100.
TEST_F(CharacterEntry, TypingAboveMaxRealIsAcceptedAndReadsAboveIt) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}, {"MaxReal", 100.0}});
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("0")), 0);
  events_.clear();
  const int beeps = win16::BeepCount();
  Type("999");
  EXPECT_EQ(Text(amount), "999.00");
  EXPECT_EQ(ValueReal(amount), 999.0);
  EXPECT_EVENTS(ControlEvents(), {kChange, kChange, kChange});
  EXPECT_EQ(win16::BeepCount(), beeps);
}

// No single lies above the largest one, so a text above it reads as it, never as an infinity.
// The program assigns the text: typed, the seventeenth nine would be refused.
TEST_F(CharacterEntry, ThirtyNineNinesUnderTheLargestSingleReadAsTheLargestSingle) {
  const double largest = std::numeric_limits<float>::max();
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}, {"MaxReal", largest}});
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string(39, '9')), 0);
  // A number of 39 integer digits, shown to 16 significant ones.
  EXPECT_EQ(Text(amount), std::string(16, '9') + std::string(23, '0') + ".00");
  EXPECT_EQ(ValueReal(amount), largest);
  // Negative, it reads below MinReal, and as the largest single's negative when that is MinReal.
  Type("-");
  const vbhost::Value minReal = Get(amount, "MinReal");
  ASSERT_TRUE(std::holds_alternative<double>(minReal));
  EXPECT_LT(ValueReal(amount), std::get<double>(minReal));
  EXPECT_FALSE(std::isinf(ValueReal(amount)));
  ASSERT_EQ(host_->SetProperty(amount, "MinReal", -largest), 0);
  EXPECT_EQ(ValueReal(amount), -largest);
}

// With the default limits a text past every single reads as the single just past MaxReal (or
// MinReal), so that the range test still sees it beyond the limit: not as the largest single.
TEST_F(CharacterEntry, ATextPastEverySingleReadsJustPastTheLimit) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}});
  const auto maxReal = static_cast<float>(std::get<double>(Get(amount, "MaxReal")));
  const auto minReal = static_cast<float>(std::get<double>(Get(amount, "MinReal")));
  ASSERT_LT(maxReal, std::numeric_limits<float>::max());
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string(39, '9')), 0);
  EXPECT_EQ(ValueReal(amount), std::nextafter(maxReal, std::numeric_limits<float>::infinity()));
  ASSERT_EQ(host_->SetProperty(amount, "Text", "-" + std::string(39, '9')), 0);
  EXPECT_EQ(ValueReal(amount), std::nextafter(minReal, -std::numeric_limits<float>::infinity()));
}

// A digit that would make the amount show other digits than the ones typed is refused, with
// the beep of a digit that does not fit and no Change: 98765432109876540 holds, each digit of
// it went in, and the 3, 2 and 1 that no double shows behind 16 digits were refused. The same
// in every style: decimal and money, both entry styles, grouped or not, the symbol before or
// after the amount. Overwriting, replacing a selection and pasting are held to the same rule.
TEST_F(CharacterEntry, ADigitTheAmountCannotShowIsRefusedAndEveryOtherGoesIn) {
  struct Style {
    const char* label;
    const char* intl;
    std::vector<vbhost::SavedProperty> saved;
    const char* zero;   // "0" as shown
    LONG zeroCaret;     // its separator index
    const char* typed;  // 98765432109876540 as shown
    LONG typedCaret;
    const char* sixteen;  // 9876543210987654 as shown
    LONG sixteenCaret;
  };
  const auto money = [](int64_t entry, int64_t group) {
    return std::vector<vbhost::SavedProperty>{{"MoneyFormat", int64_t{-1}},
                                              {"EntryStyle", entry},
                                              {"Separator", group},
                                              {"DecimalPlaces", int64_t{2}}};
  };
  const auto plain = [](int64_t entry, int64_t group) {
    return std::vector<vbhost::SavedProperty>{
        {"EntryStyle", entry}, {"Separator", group}, {"DecimalPlaces", int64_t{2}}};
  };
  const Style kStyles[] = {
      {"decimal style, decimal entry, not grouped", "", plain(0, 0), "0.00", 1,
       "98765432109876540.00", 17, "9876543210987654.00", 16},
      {"decimal style, money entry, grouped", "", plain(1, -1), "0.00", 1,
       "98,765,432,109,876,540.00", 22, "9,876,543,210,987,654.00", 21},
      {"money style, symbol before, decimal entry, grouped", "sCurrency=$\niCurrency=0\n",
       money(0, -1), "$0.00", 2, "$98,765,432,109,876,540.00", 23, "$9,876,543,210,987,654.00", 22},
      {"money style, symbol before, money entry, not grouped", "sCurrency=$\niCurrency=0\n",
       money(1, 0), "$0.00", 2, "$98765432109876540.00", 18, "$9876543210987654.00", 17},
      {"money style, symbol after, money entry, grouped",
       "sCurrency=EUR\niCurrency=3\niNegCurr=8\n", money(1, -1), "0.00 EUR", 1,
       "98,765,432,109,876,540.00 EUR", 22, "9,876,543,210,987,654.00 EUR", 21},
      {"money style, symbol after, decimal entry, not grouped",
       "sCurrency=EUR\niCurrency=3\niNegCurr=8\n", money(0, 0), "0.00 EUR", 1,
       "98765432109876540.00 EUR", 17, "9876543210987654.00 EUR", 16},
  };
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.label);
    Intl(style.intl);
    const HCTL amount = AddFocused(style.saved);
    ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("0")), 0);
    ASSERT_EQ(Text(amount), style.zero);
    const std::vector<std::string> seventeen(17, kChange);
    Run(amount,
        {
            {"twenty digits typed: the three no double shows are refused", "0", style.zeroCaret, 0,
             "98765432109876543210", style.typed, style.typedCaret, seventeen, 3},
            {"sixteen digits, all shown: none refused", "0", style.zeroCaret, 0, "9876543210987654",
             style.sixteen, style.sixteenCaret, std::vector<std::string>(16, kChange), 0},
        });
    host_->DestroyControl(amount);
  }
}

// The same rule for a digit over another, a digit over a selection and a paste, in decimal and
// in money style, on 98765432109876540 as a program assigned it.
TEST_F(CharacterEntry, OverwritesSelectionsAndPastesAreHeldToTheDigitsTheyShow) {
  struct Style {
    const char* label;
    std::vector<vbhost::SavedProperty> saved;
    LONG first;            // the caret on the first digit
    const char* shown[4];  // 18765432109876540, 9876543210987652, 1234567890123456, 5 as shown
  };
  const Style kStyles[] = {
      {"decimal style",
       {{"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{2}}},
       0,
       {"18,765,432,109,876,540.00", "9,876,543,210,987,652.00", "1,234,567,890,123,456.00",
        "5.00"}},
      {"money style",
       {{"MoneyFormat", int64_t{-1}}, {"Separator", int64_t{0}}, {"DecimalPlaces", int64_t{2}}},
       1,
       {"$18765432109876540.00", "$9876543210987652.00", "$1234567890123456.00", "$5.00"}},
  };
  const std::string assigned = "98765432109876540";
  for (const Style& style : kStyles) {
    SCOPED_TRACE(style.label);
    Intl("sCurrency=$\niCurrency=0\n");
    const HCTL amount = AddFocused(style.saved);
    ASSERT_EQ(host_->SetProperty(amount, "Text", assigned), 0);
    const std::string shown = Text(amount);
    // The last integer digit: two characters before the decimals, and the symbol in front.
    const LONG last = static_cast<LONG>(shown.find('.')) - 1;
    struct Case {
      const char* label;
      LONG selStart;
      LONG selLength;
      const char* clipboard;  // nullptr: none put there
      const char* keys;
      const char* expected;  // nullptr: the text stays
      int beeps;
    };
    const Case kCases[] = {
        {"the last digit overwritten by one no double shows", last, 0, nullptr, "3", nullptr, 1},
        {"the first digit overwritten: shown as typed", style.first, 0, nullptr, "1",
         style.shown[0], 0},
        {"the last two digits replaced by one no double shows", last + 1, -2, nullptr, "3", nullptr,
         1},
        {"the last two digits replaced by one a double shows", last + 1, -2, nullptr, "2",
         style.shown[1], 0},
        {"seventeen digits pasted over everything", 0, 40, "12345678901234567", "^v", nullptr, 1},
        {"sixteen digits pasted over everything", 0, 40, "1234567890123456", "^v", style.shown[2],
         0},
        {"past the largest double pasted over everything", 0, 40, nullptr, "^v", nullptr, 1},
        {"a short amount pasted over everything", 0, 40, "5", "^v", style.shown[3], 0},
    };
    for (const Case& c : kCases) {
      SCOPED_TRACE(c.label);
      ASSERT_EQ(host_->SetProperty(amount, "Text", assigned), 0);
      PutSelection(amount, c.selStart,
                   c.selLength == 40 ? static_cast<LONG>(shown.size()) : c.selLength);
      PutClipboard(c.clipboard != nullptr ? c.clipboard : std::string(400, '1').c_str());
      events_.clear();
      const int beeps = win16::BeepCount();
      Type(c.keys);
      EXPECT_EQ(Text(amount), c.expected != nullptr ? std::string(c.expected) : shown);
      EXPECT_EQ(win16::BeepCount() - beeps, c.beeps);
      EXPECT_EQ(ControlEvents().empty(), c.expected == nullptr);
    }
    host_->DestroyControl(amount);
  }
}

TEST_F(CharacterEntry, UnderACommaDecimalLocale) {
  // Set before the control is created, so its first text already follows this locale. Assigned
  // texts have to use the comma too.
  Intl("sDecimal=,\nsThousand=.\n");
  const HCTL amount = AddFocused({{"Separator", int64_t{-1}}, {"DecimalPlaces", int64_t{2}}});
  // The two characters swap their parts and the positions stay the same: in 1.234,56 the point is
  // at 1 and the comma at 5. The comma jumps to 6, while the point is dropped without a sound.
  Run(amount,
      {
          {"inserted before the decimal comma", "1234,56", 5, 0, "7", "12.347,56", 6, {kChange}, 0},
          {"overwriting jumps the thousands point",
           "1234,56",
           0,
           0,
           "9",
           "9.234,56",
           2,
           {kChange},
           0},
          {"the decimal key is the comma", "1234,56", 0, 0, ",", "1.234,56", 6, {}, 0},
          {"the point is the thousands character, ignored",
           "1234,56",
           0,
           0,
           ".",
           "1.234,56",
           0,
           {},
           0},
          {"Backspace steps over the thousands point",
           "1234,56",
           2,
           0,
           "{BS}",
           "1.234,56",
           1,
           {},
           0},
          {"minus", "1234,56", 3, 0, "-", "-1.234,56", 4, {kChange}, 0},
          {"into the decimals to the end",
           "1234,56",
           7,
           0,
           "1",
           "1.234,51",
           8,
           {kAutoTerminate, kChange},
           0},
      });
  // The table's last row left 1.234,51, so the amount is set again before its value is read.
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("1234,56")), 0);
  EXPECT_EQ(ValueReal(amount), 1234.56f);
}

// The plus key takes the sign marks away and leaves the selection as it was, but the shorter
// text cannot hold its other end where it stood: that end stops at the text's end or start.
TEST_F(CharacterEntry, ThePlusKeyKeepsTheSelectionsOtherEndInsideTheShorterText) {
  // Has columns for both ends, as the selection survives this key. "-1" shows as ($1.00), selected
  // from 1 to 7: the caret goes to 0, and 7 is cut to 5, the end of $1.00. "-12" shows as -12.00
  // with the caret at 6 and the other end at 0: the caret goes to 5, and the other end cannot go
  // below 0, so the length is -5.
  const struct {
    const char* label;
    SHORT money;
    const char* text;
    LONG selStart;
    LONG selLength;
    const char* expectedText;
    LONG expectedStart;
    LONG expectedLength;
  } cases[] = {
      {"selected to the end of a money text", -1, "-1", 1, 6, "$1.00", 0, 5},
      {"selected from the start of a decimal text", 0, "-12", 6, -6, "12.00", 5, -5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The style differs from row to row, so each row makes its own control, and destroys it at the
    // end so that the next one starts without it.
    const HCTL amount = AddFocused({{"MoneyFormat", int64_t{c.money}}});
    ASSERT_EQ(host_->SetProperty(amount, "Text", std::string(c.text)), 0);
    PutSelection(amount, c.selStart, c.selLength);
    Type("{+}");
    EXPECT_EQ(Text(amount), c.expectedText);
    EXPECT_EQ(SelStart(amount), c.expectedStart);
    EXPECT_EQ(SelLength(amount), c.expectedLength);
    host_->DestroyControl(amount);
  }
}

TEST_F(CharacterEntry, UnderAThreeLetterSymbolAfterTheAmount) {
  Intl("sCurrency=EUR\niCurrency=3\niNegCurr=8\n");
  const HCTL amount = AddFocused({{"MoneyFormat", int64_t{-1}}, {"Separator", int64_t{-1}}});
  // In 1.50 EUR the space is at 4, the symbol from 5 to 7 and the end at 8. The last digit at 3
  // sends the caret straight to 8. Behind the decimals a digit is refused on the space, on the
  // symbol and at the end alike, whereas Delete on the symbol does nothing and makes no sound.
  Run(amount,
      {
          {"on the first digit", "1.5", 0, 0, "7", "7.50 EUR", 1, {kChange}, 0},
          {"before the decimal character", "1.5", 1, 0, "2", "12.50 EUR", 2, {kChange}, 0},
          {"on the last digit: the caret passes the symbol to the end",
           "1.5",
           3,
           0,
           "1",
           "1.51 EUR",
           8,
           {kAutoTerminate, kChange},
           0},
          {"on the symbol: refused", "1.5", 6, 0, "1", "1.50 EUR", 6, {}, 1},
          {"on the space: refused", "1.5", 4, 0, "1", "1.50 EUR", 4, {}, 1},
          {"at the end: refused", "1.5", 8, 0, "1", "1.50 EUR", 8, {}, 1},
          {"minus", "1.5", 2, 0, "-", "-1.50 EUR", 3, {kChange}, 0},
          {"plus", "-1.5", 3, 0, "{+}", "1.50 EUR", 2, {kChange}, 0},
          {"Delete on the symbol changes nothing", "1.5", 5, 0, "{DEL}", "1.50 EUR", 5, {}, 0},
          {"a grouped amount grows", "1234.5", 5, 0, "6", "12,346.50 EUR", 6, {kChange}, 0},
      });
}

// A symbol that holds a digit ("R1"): in money style the formatter writes it, and it stays the
// symbol's: the amount reads as shown, formats to itself, and the keys treat the symbol's digit
// like its letter. Turning money style off and on again keeps the amount.
TEST_F(CharacterEntry, UnderASymbolHoldingADigit) {
  Intl("sCurrency=R1\n");
  const HCTL amount = AddFocused({{"MoneyFormat", int64_t{-1}}});
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("15")), 0);
  EXPECT_EQ(Text(amount), "R115.00");
  // 15 and not 115: the 1 at position 1 belongs to the symbol.
  EXPECT_EQ(ValueReal(amount), 15.0);
  // In R115.00 the amount starts at 2. Backspace at 3 takes its first digit and leaves R15.00,
  // which is 5. At 2 there is only the symbol to the left, so the caret goes to 0 in one step;
  // Delete at 1 also sends it there. Replacing the whole text brings the symbol back: 9 gives
  // R19.00 with the caret at 3.
  Run(amount,
      {
          {"on the symbol's digit: refused", "15", 1, 0, "5", "R115.00", 1, {}, 1},
          {"on the first digit", "15", 2, 0, "7", "R175.00", 3, {kChange}, 0},
          {"before the decimal character", "15", 4, 0, "2", "R1152.00", 5, {kChange}, 0},
          {"Backspace on the first digit", "15", 3, 0, "{BS}", "R15.00", 2, {kChange}, 0},
          {"Backspace over the symbol goes before it", "15", 2, 0, "{BS}", "R115.00", 0, {}, 0},
          {"Delete on the symbol's digit changes nothing",
           "15",
           1,
           0,
           "{DEL}",
           "R115.00",
           0,
           {},
           0},
          {"minus", "15", 3, 0, "-", "(R115.00)", 4, {kChange}, 0},
          {"the whole text replaced", "15", 0, 7, "9", "R19.00", 3, {kChange}, 0},
      });
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("15")), 0);
  // Without the symbol the amount has to come out as 15.00; had the symbol's digit been counted
  // in, it would show 115.00.
  ASSERT_EQ(host_->SetProperty(amount, "MoneyFormat", int64_t{0}), 0);
  EXPECT_EQ(Text(amount), "15.00");
  ASSERT_EQ(host_->SetProperty(amount, "MoneyFormat", int64_t{-1}), 0);
  EXPECT_EQ(Text(amount), "R115.00");
  EXPECT_EQ(ValueReal(amount), 15.0);
}

// A symbol that holds the decimal character: the caret is measured from the amount's decimal
// character, so typing works on the amount as it does without a symbol, and never inside it.
TEST_F(CharacterEntry, UnderASymbolHoldingTheDecimalCharacter) {
  Intl("sCurrency=Fr.\n");
  const HCTL amount = AddFocused({{"MoneyFormat", int64_t{-1}}, {"Separator", int64_t{-1}}});
  // In Fr.1,234.56 the amount starts at 3 and its decimal character is at 8. Backspace at 6 is 2
  // away from it; Fr.134.56 has it at 6, so the caret goes to 4. Backspace at 4 is 4 away; in
  // Fr.234.56 that would be 2, inside the symbol, so it goes to 0. The decimal key lands on 9, not
  // behind the symbol's own point at 2.
  Run(amount,
      {
          {"on the first digit", "1234.56", 3, 0, "9", "Fr.9,234.56", 5, {kChange}, 0},
          {"on the last integer digit", "1234.56", 7, 0, "8", "Fr.1,238.56", 8, {kChange}, 0},
          {"before the decimal character", "1234.56", 8, 0, "7", "Fr.12,347.56", 9, {kChange}, 0},
          {"on the last digit",
           "1234.56",
           10,
           0,
           "1",
           "Fr.1,234.51",
           11,
           {kAutoTerminate, kChange},
           0},
          {"on the symbol's point: refused", "1234.56", 2, 0, "5", "Fr.1,234.56", 2, {}, 1},
          {"the decimal key goes behind the amount's",
           "1234.56",
           0,
           0,
           ".",
           "Fr.1,234.56",
           9,
           {},
           0},
          {"minus", "1234.56", 4, 0, "-", "(Fr.1,234.56)", 5, {kChange}, 0},
          {"minus back", "-1234.56", 5, 0, "-", "Fr.1,234.56", 4, {kChange}, 0},
          {"the whole text replaced", "1234.56", 0, 11, "5", "Fr.5.00", 4, {kChange}, 0},
          // The caret keeps its distance from the decimal character, as without a symbol, but
          // where that would put it inside the symbol it goes before it, as before a "$".
          {"Backspace on the first digit", "1234.56", 4, 0, "{BS}", "Fr.234.56", 0, {kChange}, 0},
          {"Backspace on the second digit", "1234.56", 6, 0, "{BS}", "Fr.134.56", 4, {kChange}, 0},
      });
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("-1234.56")), 0);
  // The symbol's point must not be read as the decimal character when the value is taken from the
  // shown text.
  EXPECT_EQ(ValueReal(amount), -1234.56f);
}

// With AutoHScroll off the text may not run past the box: a digit that would grow it there is
// refused, while digits that overwrite still go in.
TEST_F(CharacterEntry, WithoutAutoHScrollAFullBoxRefusesInsertionsButNotOverwrites) {
  const HCTL amount = AddFocused({{"DecimalPlaces", int64_t{2}}, {"AutoHScroll", int64_t{0}}});
  ASSERT_EQ(host_->SetProperty(amount, "Text", std::string("0")), 0);
  int typed = 0;
  int beeps = win16::BeepCount();
  // Types until the first beep. The limit of 60 ends the loop if none ever comes, and the check
  // below then fails.
  while (win16::BeepCount() == beeps && typed < 60) {
    Type("8");
    ++typed;
  }
  ASSERT_EQ(win16::BeepCount(), beeps + 1) << "the box never filled";
  const std::string full = Text(amount);
  // The last key typed was the refused one, hence typed - 1 digits. The first 8 replaced the zero
  // of 0.00, so none is left in front.
  EXPECT_EQ(full, std::string(typed - 1, '8') + ".00");
  EXPECT_GT(typed, 3);
  // Again refused, with a beep each time, and no Change.
  events_.clear();
  Type("8");
  EXPECT_EQ(Text(amount), full);
  EXPECT_EQ(win16::BeepCount(), beeps + 2);
  EXPECT_EVENTS(ControlEvents(), {});
  // Overwriting works.
  Type("{HOME}1");
  // The digit count is unchanged, so the full box has no ground to refuse it.
  EXPECT_EQ(Text(amount), "1" + full.substr(1));
  EXPECT_EVENTS(ControlEvents(), {kChange});
  EXPECT_EQ(win16::BeepCount(), beeps + 2);

  // With AutoHScroll on the same text takes more digits.
  ASSERT_EQ(host_->SetProperty(amount, "AutoHScroll", int64_t{-1}), 0);
  beeps = win16::BeepCount();
  // Three steps left from the end pass ".00" and stop before the decimal character, where digits
  // are inserted and make the text longer.
  Type("{END}{LEFT 3}8888");
  EXPECT_EQ(win16::BeepCount(), beeps);
  EXPECT_EQ(Text(amount).size(), full.size() + 4);
}

// The room the fit test measures is the text area less the spin buttons' column and the indent:
// each takes digits away from what fits in a box of the same width.
TEST_F(CharacterEntry, TheFitTestLeavesOutTheSpinButtonsAndTheIndent) {
  // Fills a fresh control with eights until one is refused and returns how many went in, for the
  // default settings plus the given ones. The figures depend on the font and the box, so they are
  // compared with one another and not with fixed numbers.
  const auto digitsThatFit = [this](const std::vector<vbhost::SavedProperty>& extra) {
    // Without decimals or grouping the text is nothing but digits, so its length is the count.
    std::vector<vbhost::SavedProperty> saved = {{"DecimalPlaces", int64_t{0}},
                                                {"AutoHScroll", int64_t{0}}};
    saved.insert(saved.end(), extra.begin(), extra.end());
    const HCTL amount = AddFocused(saved);
    // An EXPECT, because an ASSERT returns without a value and cannot be used in a lambda that
    // returns an int.
    EXPECT_EQ(host_->SetProperty(amount, "Text", std::string("")), 0);
    const int beeps = win16::BeepCount();
    int typed = 0;
    while (win16::BeepCount() == beeps && typed < 60) {
      Type("8");
      ++typed;
    }
    // Taken from the text and not from typed, which also counts the refused key.
    const int fitted = static_cast<int>(Text(amount).size());
    host_->DestroyControl(amount);
    return fitted;
  };
  const int plain = digitsThatFit({});
  // Leaves enough room for the comparisons below to show a smaller number.
  EXPECT_GT(plain, 3);
  EXPECT_LT(digitsThatFit({{"Spin", int64_t{2}}}), plain);
  EXPECT_LT(digitsThatFit({{"Spin", int64_t{1}}}), plain);
  EXPECT_LT(digitsThatFit({{"Indent", int64_t{30}}}), plain);
  // A wider bevel narrows the text area itself, so it costs digits as well.
  EXPECT_LT(digitsThatFit({{"BevelSize", int64_t{12}}}), plain);
}

}  // namespace
}  // namespace edit_test
