// A locale's symbols written as the Windows-1252 text of WIN.INI.
#include "locale/ansi_text.h"

#include <gtest/gtest.h>

namespace {

TEST(AnsiText, LocaleSymbolsTakeTheirWindows1252Bytes) {
  const std::pair<const char16_t*, const char*> cases[] = {
      {u"CHF", "CHF"},
      {u"\u20AC", "\x80"},               // the euro sign
      {u"\u2019", "\x92"},               // the Swiss grouping apostrophe
      {u"\u00A3", "\xA3"},               // the pound sign
      {u"kr.", "kr."},                   //
      {u"\u202F", "\xA0"},               // French grouping: the narrow no-break space
      {u"\u2009", "\xA0"},               // a thin space
      {u" ", "\xA0"},                    // a plain space, which a WIN.INI line would lose
      {u"\uFFE5", "\xA5"},               // the full-width yen sign as the yen sign
      {u"\u200F\u20AA\u200E", nullptr},  // marks dropped, but the shekel sign has no byte
      {u"\u200Fkr\u200E", "kr"},         // marks dropped
      {u"\u20B9", nullptr},              // the rupee sign
      {u"z\u0142", nullptr},             // zł
      {u"", ""},
  };
  for (const auto& [symbol, expected] : cases) {
    std::string out = "unchanged";
    bool ok = koreal::LocaleSymbolToWindows1252(icu::UnicodeString(symbol), &out);
    if (expected == nullptr) {
      EXPECT_FALSE(ok) << out;
      EXPECT_EQ(out, "unchanged");
    } else {
      EXPECT_TRUE(ok) << expected;
      EXPECT_EQ(out, expected);
    }
  }
}

TEST(AnsiText, PlainConversionRefusesWhatWindows1252Lacks) {
  std::string out;
  EXPECT_TRUE(koreal::ToWindows1252(icu::UnicodeString(u"1\u00A0234,50 \u20AC"), &out));
  EXPECT_EQ(out,
            "1\xA0"
            "234,50 \x80");
  EXPECT_FALSE(koreal::ToWindows1252(icu::UnicodeString(u"\uFFE5"), &out))
      << "no look-alike without being asked";
  EXPECT_FALSE(koreal::ToWindows1252(icu::UnicodeString(u"\U0001F4B0"), &out));
}

TEST(AnsiText, Windows1252BytesReadBackAsTheirCharacters) {
  EXPECT_EQ(koreal::FromWindows1252("\x80\x92\xA0\xA5"
                                    "CHF"),
            icu::UnicodeString(u"\u20AC\u2019\u00A0\u00A5CHF"));
  EXPECT_EQ(koreal::FromWindows1252(""), icu::UnicodeString());
}

}  // namespace
