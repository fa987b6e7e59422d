// A currency pattern of ICU read as the [intl] money layout: where the symbol stands, whether a
// space parts it from the number, and where the sign of a negative amount goes.
#include "locale/money_pattern.h"

#include <gtest/gtest.h>

namespace {

using koreal::MoneyLayout;
using koreal::MoneyLayoutOf;
using koreal::SymbolSpacing;

// The first flag asks for a space when the symbol leads, the second when it trails; a trailing
// flag leaves a leading symbol tight.
constexpr SymbolSpacing kTight{};
constexpr SymbolSpacing kSpacedLeading{true, false};
constexpr SymbolSpacing kSpacedTrailing{false, true};

struct Case {
  const char16_t* pattern;
  SymbolSpacing spacing;
  // 0 puts the symbol before the number and 1 after it; 2 and 3 are the same with a space between.
  int currency;
  // 0 and 4 are parentheses, with the symbol before or after the number. 1, 5, 8 and 9 start with
  // the minus, 2 has it between symbol and number, and 3, 6 and 7 have it after the number.
  int negativeCurrency;
  const char* what;
};

// Without a second part the minus goes in front of everything: ¤#,##0.00 gives 1 when tight and 9
// when spaced. A second part decides the sign itself, so ¤ #,##0.00;¤-#,##0.00 takes currency 2
// from its first part and negative 2 from its second. Parentheses have no spaced value: ($ 1.50)
// gives 0 just as ($1.50) does.
TEST(MoneyPattern, EachPatternGivesTheLayoutItShows) {
  const Case cases[] = {
      {u"¤#,##0.00", kTight, 0, 1, "$1.50 and -$1.50"},
      {u"¤#,##0.00", kSpacedLeading, 2, 9, "a letter symbol spaced off: RM 1.50, -RM 1.50"},
      {u"¤#,##0.00", kSpacedTrailing, 0, 1, "spacing after the number plays no part"},
      {u"#,##0.00¤", kTight, 1, 5, "1.50$ and -1.50$"},
      {u"#,##0.00¤", kSpacedTrailing, 3, 8, "1.50 kr, -1.50 kr"},
      {u"#,##0.00 ¤", kTight, 3, 8, "1,50 € and -1,50 €"},
      {u"¤ #,##0.00;¤-#,##0.00", kTight, 2, 2, "CHF 1.50 and CHF-1.50"},
      {u"¤ #,##0.00;¤ -#,##0.00", kTight, 2, 2, "€ 1,50 and € -1,50"},
      {u"¤#,##0.00;(¤#,##0.00)", kTight, 0, 0, "($1.50)"},
      {u"¤ #,##0.00;(¤ #,##0.00)", kTight, 2, 0, "($ 1.50), the space from iCurrency"},
      {u"#,##0.00 ¤;(#,##0.00 ¤)", kTight, 3, 4, "(1.50 $)"},
      {u"¤#,##0.00;¤#,##0.00-", kTight, 0, 3, "$1.50-"},
      {u"¤ #,##0.00;¤ #,##0.00-", kTight, 2, 3, "€ 1,50-"},
      {u"#,##0.00¤;#,##0.00-¤", kTight, 1, 6, "1.50-$"},
      {u"#,##0.00 ¤;#,##0.00 ¤-", kTight, 3, 7, "1.50 $-"},
      {u"¤ #,##0.00;-¤ #,##0.00", kTight, 2, 9, "an explicit leading minus: -$ 1.50"},
      {u"\u200F#,##0.00 \u200F¤;\u200F-#,##0.00 \u200F¤", kTight, 3, 8, "bidirectional marks"},
      {u"¤'\u00A0'#,##0.00", kTight, 2, 9, "a quoted no-break space"},
      {u"¤'' #,##0.00", kTight, 2, 9, "a literal quote before the space"},
      {u"*x¤#,##0.00", kTight, 0, 1, "padding"},
      {u"¤¤ #,##0.00", kTight, 2, 9, "the currency code's double sign"},
      {u"¤#,##,##0.00", kTight, 0, 1, "Indian grouping"},
      {u"#,##0 ¤", kTight, 3, 8, "no decimals"},
  };
  for (const Case& c : cases) {
    MoneyLayout layout;
    // A refused pattern ends the test here, as its layout would hold nothing to compare.
    ASSERT_TRUE(MoneyLayoutOf(icu::UnicodeString(c.pattern), c.spacing, &layout)) << c.what;
    EXPECT_EQ(layout.currency, c.currency) << c.what;
    EXPECT_EQ(layout.negativeCurrency, c.negativeCurrency) << c.what;
  }
}

TEST(MoneyPattern, APatternWithoutSymbolNumberOrNegativeSignHasNoLayout) {
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"#,##0.00", "no currency symbol"},
      {u"'¤'#,##0.00", "a quoted currency sign is a literal"},
      {u"¤", "no number"},
      {u"¤#,##0.00 ¤", "two symbols"},
      {u"¤#,##0.00;¤#,##0.00", "negative amounts without a sign"},
      {u"¤#,##0.00;-¤#,##0.00;¤0", "a third part"},
      {u"¤'#,##0.00", "an open quote"},
      {u"", "nothing"},
  };
  for (const auto& [pattern, what] : cases) {
    // -1 is no layout value, so a write to currency made before the refusal would show.
    MoneyLayout layout{-1, -1};
    EXPECT_FALSE(MoneyLayoutOf(icu::UnicodeString(pattern), kTight, &layout)) << what;
    EXPECT_EQ(layout.currency, -1) << what << ": the layout is left alone";
  }
}

}  // namespace
