// The locale switch's memory of what each box held: a round of switches that ends where it
// began gives back the amounts it began with, though a layout between showed them rounded.
#include <gtest/gtest.h>

#include <vector>

#include "demo/held_amounts.h"

namespace {

using namespace koreal::demo;

// One switch of one box: what it shows, the old settings, the new decimal character, the
// amount the switch assigns, and what the box then shows (nullptr: the assignment left the box
// with nothing the switch could read, and it forgets the box).
struct Step {
  const char* shown;
  const char* oldSymbol;
  char oldDecimal;
  char newDecimal;
  const char* assigned;
  const char* showsAfter;
};

struct Round {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const Round& r, std::ostream* os) {
  *os << r.name;
}

class SwitchRound : public testing::TestWithParam<Round> {};

TEST_P(SwitchRound, AssignsWhatTheBoxHeld) {
  HeldAmounts held;
  for (const Step& s : GetParam().steps) {
    EXPECT_EQ(held.AmountFor(1, s.shown, s.oldSymbol, s.oldDecimal, s.newDecimal), s.assigned)
        << "from " << s.shown;
    if (s.showsAfter != nullptr) {
      held.Showing(1, s.showsAfter);
    } else {
      held.Forget(1);
    }
  }
}

// "\xA5" is the yen sign in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Table, SwitchRound,
    testing::Values(
        Round{"ja_and_back",
              {{"$1,234.50", "$", '.', '.', "1234.50",
                "\xA5"
                "1,235"},
               {"\xA5"
                "1,235",
                "\xA5", '.', '.', "1234.50", "$1,234.50"}}},
        Round{"comma_ja_default",
              {{"$1,234.50", "$", '.', ',', "1234,50", "f 1.234,50"},
               {"f 1.234,50", "f", ',', '.', "1234.50",
                "\xA5"
                "1,235"},
               {"\xA5"
                "1,235",
                "\xA5", '.', '.', "1234.50", "$1,234.50"}}},
        Round{"negative",
              {{"($1,234.50)", "$", '.', '.', "-1234.50",
                "-\xA5"
                "1,235"},
               {"-\xA5"
                "1,235",
                "\xA5", '.', ',', "-1234,50", "f 1.234,50-"},
               {"f 1.234,50-", "f", ',', '.', "-1234.50", "($1,234.50)"}}},
        // The person typed between the switches: the new text is read, not the kept amount.
        Round{"changed_between",
              {{"$1,234.50", "$", '.', '.', "1234.50",
                "\xA5"
                "1,235"},
               {"\xA5"
                "7",
                "\xA5", '.', '.', "7", "$7.00"},
               {"$7.00", "$", '.', ',', "7", "f 7,00"}}},
        // A box whose text could not be read after the assignment is read afresh.
        Round{"forgotten",
              {{"$1,234.50", "$", '.', '.', "1234.50", nullptr},
               {"\xA5"
                "1,235",
                "\xA5", '.', '.', "1235", "$1,235.00"}}},
        Round{"plain_decimal",
              {{"-1239.00", "$", '.', ',', "-1239,00", "-1239,00"},
               {"-1239,00", "f", ',', '.', "-1239.00", "-1239.00"}}}));

TEST(HeldAmounts, BoxesGoneAreForgottenAndOthersKept) {
  HeldAmounts held;
  EXPECT_EQ(held.AmountFor(1, "$1,234.50", "$", '.', '.'), "1234.50");
  held.Showing(1,
               "\xA5"
               "1,235");
  EXPECT_EQ(held.AmountFor(2, "$0.50", "$", '.', '.'), "0.50");
  held.Showing(2,
               "\xA5"
               "1");
  held.Keep({2});
  EXPECT_EQ(held.AmountFor(1,
                           "\xA5"
                           "1,235",
                           "\xA5", '.', '.'),
            "1235");
  EXPECT_EQ(held.AmountFor(2,
                           "\xA5"
                           "1",
                           "\xA5", '.', '.'),
            "0.50");
}

}  // namespace
