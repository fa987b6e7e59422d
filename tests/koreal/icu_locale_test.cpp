// Real-world locales mapped onto the [intl] values. Each row was worked out by hand from the
// locale's data in ICU 72 (Debian 12's libicu): its currency pattern, decimal and grouping
// symbols, currency symbol and digits, as the comment beside it gives them.
#include "locale/icu_locale.h"

#include <gtest/gtest.h>

namespace {

using koreal::IntlFromLocale;
using koreal::IntlValues;

struct Case {
  const char* name;
  IntlValues expected;
};

TEST(IcuLocale, EachLocaleGivesTheIntlValuesOfItsData) {
  const Case cases[] = {
      // "¤#,##0.00", ".", ",", "$", USD 2 decimals; negatives "-$1.50"
      {"en-US", {".", ",", "$", 0, 1, 2, 3}},
      // "#,##0.00 ¤", ",", ".", "€"; "-1,50 €"
      {"de-DE", {",", ".", "\x80", 3, 8, 2, 3}},
      // "¤ #,##0.00;¤-#,##0.00", ".", "’" (U+2019, 0x92), "CHF"; "CHF-1.50"
      {"de-CH", {".", "\x92", "CHF", 2, 2, 2, 3}},
      // "#,##0.00 ¤", ",", U+202F written as the no-break space, "€"
      {"fr-FR", {",", "\xA0", "\x80", 3, 8, 2, 3}},
      // "¤#,##0", ".", ",", "￥" (U+FFE5) as "¥", JPY without decimals
      {"ja-JP", {".", ",", "\xA5", 0, 1, 0, 3}},
      // the symbol after the amount, in letters: "#,##0.00 ¤", ",", U+00A0, "kr"
      {"sv-SE", {",", "\xA0", "kr", 3, 8, 2, 3}},
      // the minus between symbol and number: "¤ #,##0.00;¤ -#,##0.00", ",", ".", "€"
      {"nl-NL", {",", ".", "\x80", 2, 2, 2, 3}},
      // "¤#,##0" with "₩", which Windows-1252 lacks: the code KRW, spaced off the digits as
      // ICU spaces a letter symbol ("KRW 1,234"); KRW without decimals
      {"ko-KR", {".", ",", "KRW", 2, 9, 0, 3}},
      // "¤#,##0.00" with "RM": ICU writes "RM 1,234.50", the space its own
      {"ms-MY", {".", ",", "RM", 2, 9, 2, 3}},
      // "#,##0.00 ¤" with "zł", whose ł Windows-1252 lacks: the code PLN
      {"pl-PL", {",", "\xA0", "PLN", 3, 8, 2, 3}},
      // the underscore form of a name, and a language alone standing for its main country
      {"de_CH", {".", "\x92", "CHF", 2, 2, 2, 3}},
      {"fr", {",", "\xA0", "\x80", 3, 8, 2, 3}},
      // a currency asked for in the tag
      {"en-US-u-cu-eur", {".", ",", "\x80", 0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    IntlValues v;
    std::string error;
    ASSERT_TRUE(IntlFromLocale(c.name, &v, &error)) << c.name << ": " << error;
    EXPECT_EQ(v.sDecimal, c.expected.sDecimal) << c.name;
    EXPECT_EQ(v.sThousand, c.expected.sThousand) << c.name;
    EXPECT_EQ(v.sCurrency, c.expected.sCurrency) << c.name;
    EXPECT_EQ(v.iCurrency, c.expected.iCurrency) << c.name;
    EXPECT_EQ(v.iNegCurr, c.expected.iNegCurr) << c.name;
    EXPECT_EQ(v.iCurrDigits, c.expected.iCurrDigits) << c.name;
    EXPECT_EQ(v.iDigits, c.expected.iDigits) << c.name;
  }
}

TEST(IcuLocale, AnUnknownLocaleIsAnErrorThatSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"xx-YY", "unknown locale \"xx-YY\": ICU has no locale data for the language xx"},
      {"tlh", "unknown locale \"tlh\": ICU has no locale data for the language tlh"},
      {"en-QQ", "unknown locale \"en-QQ\": ICU knows no region QQ"},
      {"en-001", "unknown locale \"en-001\": ICU knows no currency for en_001"},
      // Regions whose currency code is the one for no currency: ICU's placeholder symbol is
      // no money symbol.
      {"en-AQ", "unknown locale \"en-AQ\": ICU knows no currency for en_AQ"},
      {"en-CP", "unknown locale \"en-CP\": ICU knows no currency for en_CP"},
      {"", "unknown locale \"\": it is not a language tag such as fr-FR"},
      {"12", "unknown locale \"12\": it is not a language tag such as fr-FR"},
      {"fr FR", "unknown locale \"fr FR\": it is not a language tag such as fr-FR"},
      {"und", "unknown locale \"und\": it is not a language tag such as fr-FR"},
  };
  for (const auto& [name, message] : cases) {
    IntlValues v;
    v.sCurrency = "kept";
    std::string error;
    EXPECT_FALSE(IntlFromLocale(name, &v, &error)) << name;
    EXPECT_EQ(error, message);
    EXPECT_EQ(v.sCurrency, "kept") << name << ": nothing is filled in";
  }
}

TEST(IcuLocale, StringValuesFitAFourByteProfileRead) {
  // Locales whose symbols run long or far from Windows-1252.
  for (const char* name : {"da-DK", "hi-IN", "ar-EG", "he-IL", "ru-RU", "es-PE", "bg-BG"}) {
    IntlValues v;
    std::string error;
    ASSERT_TRUE(IntlFromLocale(name, &v, &error)) << name << ": " << error;
    for (const std::string* s : {&v.sDecimal, &v.sThousand, &v.sCurrency}) {
      EXPECT_LE(s->size(), 3u) << name;
      EXPECT_FALSE(s->empty()) << name;
    }
    EXPECT_GE(v.iNegCurr, 0) << name;
    EXPECT_LE(v.iNegCurr, 9) << name;
  }
}

TEST(IcuLocale, KeysComeInTheOrderOfTheValues) {
  IntlValues v{",", "\xA0", "\x80", 3, 8, 2, 3};
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"sDecimal", ","}, {"sThousand", "\xA0"}, {"sCurrency", "\x80"}, {"iCurrency", "3"},
      {"iNegCurr", "8"}, {"iCurrDigits", "2"},  {"iDigits", "3"},
  };
  EXPECT_EQ(koreal::IntlKeys(v), expected);
}

}  // namespace
