// The demo's locale switch: the layouts it offers and how an amount is carried from one to the
// next.
#include <gtest/gtest.h>

#include "demo/locales.h"

namespace {

using namespace koreal::demo;

// Checks the pieces of the locale switch that need no window. AmountText turns a formatted text
// into a bare amount, using the old symbol and decimal character to read it and the new decimal
// character to write it. DemoLocales builds the list of layouts as labels with [intl] keys, and
// IntlAssignment writes one such key as a Lua table field.
struct Carried {
  const char* text;
  const char* oldSymbol;
  char oldDecimal;
  char newDecimal;
  const char* amount;
};

void PrintTo(const Carried& c, std::ostream* os) {
  *os << '"' << c.text << '"';
}

class AmountCarried : public testing::TestWithParam<Carried> {};

TEST_P(AmountCarried, AsTheControlReadsItUnderTheOldSettings) {
  EXPECT_EQ(AmountText(GetParam().text, GetParam().oldSymbol, GetParam().oldDecimal,
                       GetParam().newDecimal),
            GetParam().amount);
}

// Parentheses or a trailing minus become a leading one. In "12.5.6" the first point is the decimal
// and the second is dropped, giving "12,56". The symbol "R1" is taken off whole, so its digit does
// not slip into the amount and "R115.00" gives "15,00".
INSTANTIATE_TEST_SUITE_P(Table, AmountCarried,
                         testing::Values(Carried{"$1,234.50", "$", '.', ',', "1234,50"},
                                         Carried{"($1,234.50)", "$", '.', ',', "-1234,50"},
                                         Carried{"f 1.234,50-", "f", ',', '.', "-1234.50"},
                                         Carried{"1 234,50 kr", "kr", ',', '.', "1234.50"},
                                         Carried{"12.5.6", "$", '.', ',', "12,56"},
                                         Carried{"R115.00", "R1", '.', ',', "15,00"},
                                         Carried{"", "$", '.', ',', ""}));

TEST(DemoLocaleList, TheHandMadeLayoutsComeFirstThenTheRealWorldOnesIcuKnows) {
  const std::vector<DemoLocale> locales = DemoLocales({"de-CH", "xx-NOWHERE"});
  // Three built-in layouts and de-CH make four. The test stops here on another count, since the
  // lines below index up to 3.
  ASSERT_EQ(locales.size(), 4u) << "a name ICU has no data for is left out";
  EXPECT_TRUE(locales[0].keys.empty()) << "the defaults: no [intl] keys at all";
  const auto keyOf = [](const DemoLocale& l, const std::string& key) {
    for (const auto& [k, v] : l.keys) {
      if (k == key) return v;
    }
    // A marker instead of an empty string, so that a missing key cannot pass for one with an empty
    // value.
    return std::string("(absent)");
  };
  EXPECT_EQ(keyOf(locales[1], "sDecimal"), ",");
  EXPECT_EQ(keyOf(locales[2], "iNegCurr"), "5") << "the symbol after the amount";
  EXPECT_EQ(locales[3].label, "de-CH (from ICU)");
  EXPECT_EQ(keyOf(locales[3], "sCurrency"), "CHF");
  for (const DemoLocale& l : locales) {
    // The defaults carry no keys on purpose; any other layout must have as many as IntlKeyNames
    // lists.
    if (l.keys.empty()) continue;
    EXPECT_EQ(l.keys.size(), IntlKeyNames().size()) << l.label << ": every key the control reads";
  }
}

TEST(DemoLocaleList, AnAssignmentForIntlQuotesTextsAndLeavesNumbersBare) {
  EXPECT_EQ(IntlAssignment("sDecimal", ","), "sDecimal=\",\"");
  EXPECT_EQ(IntlAssignment("iNegCurr", "8"), "iNegCurr=8");
  // A minus sign still makes a number, so the value stays unquoted.
  EXPECT_EQ(IntlAssignment("iNegCurr", "-1"), "iNegCurr=-1");
  EXPECT_EQ(IntlAssignment("iDigits", "two"), "iDigits=\"two\"") << "not a number: as text";
}

}  // namespace
