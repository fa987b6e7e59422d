// Every digit and sign key typed at every caret position of a few formatted texts, in decimal
// and in money style: whatever is typed, the text stays in its canonical form, the caret and
// the anchor stay inside it, Change fires exactly when the text changed and AutoTerminate
// exactly when an overwrite left the caret at the end.
#include <cstring>
#include <string>

#include "numtext/decimal_char_index.h"
#include "numtext/display_format.h"
#include "numtext/locale.h"
#include "numtext/number_text.h"
#include "typing_fixture.h"

namespace edit_test {
namespace {

struct Setting {
  const char* label;
  const char* intl;
  bool money;
  SHORT decimalPlaces;
  bool separator;
  std::vector<const char*> values;  // assigned to Text
};

class EveryCaret : public TypingTest {
 protected:
  // The text formatted again by the engine, in the locale and settings of the control.
  std::string FormattedAgain(const std::string& text, const Setting& s) {
    const DisplayFormat format =
        ReadDisplayFormat(s.money ? -1 : 0, s.decimalPlaces, s.separator ? -1 : 0);
    char work[kTextBufferSize];
    char out[kTextBufferSize];
    FormatNumberText(text.c_str(), format, work, out);
    return out;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  int Count(const char* event) const {
    int n = 0;
    for (const std::string& e : events_) n += e == event ? 1 : 0;
    return n;
  }
};

TEST_F(EveryCaret, TypingKeepsTheTextCanonicalAndTheSelectionInsideIt) {
  const Setting settings[] = {
      {"decimal, grouped", "", false, 2, true, {"1234.56", "0", "-12.5", "1234567"}},
      {"decimal, no decimals", "", false, 0, true, {"1234", "-5"}},
      {"decimal, four decimals, ungrouped", "", false, 4, false, {"3.1416", "-0.5"}},
      {"money in parentheses", "", true, -1, true, {"1234.56", "-0.5"}},
      {"money with a symbol after",
       "sCurrency=EUR\niCurrency=3\niNegCurr=8\n",
       true,
       -1,
       true,
       {"1234.5", "-7"}},
      {"money with a trailing minus", "iNegCurr=3\n", true, 0, false, {"-42", "9"}},
      {"money with a symbol holding the decimal character",
       "sCurrency=Fr.\n",
       true,
       2,
       true,
       {"1234.56", "-3"}},
      {"money with a symbol holding a digit", "sCurrency=R1\n", true, 2, true, {"1234.56", "-3"}},
      {"money with a symbol holding a digit after",
       "sCurrency=R1\niCurrency=3\niNegCurr=8\n",
       true,
       2,
       true,
       {"15", "-0.5"}},
      {"decimal under a symbol holding a digit", "sCurrency=R1\n", false, 2, true, {"15"}},
      {"comma decimal", "sDecimal=,\nsThousand=.\n", false, 2, true, {"1234,56", "-0,07"}},
  };
  const char keys[] = "0123456789-+";
  for (const Setting& s : settings) {
    SCOPED_TRACE(s.label);
    Intl(s.intl);
    const HCTL amount = AddFocused({{"MoneyFormat", int64_t{s.money ? -1 : 0}},
                                    {"DecimalPlaces", int64_t{s.decimalPlaces}},
                                    {"Separator", int64_t{s.separator ? -1 : 0}}});
    const char decimal = ReadDecimalChar();
    char symbol[kLocaleStringSize];
    ReadPassedSymbol(s.money ? -1 : 0, decimal, symbol);
    for (const char* value : s.values) {
      ASSERT_EQ(host_->SetProperty(amount, "Text", std::string(value)), 0);
      const std::string shown = Text(amount);
      ASSERT_EQ(FormattedAgain(shown, s), shown);
      const LONG separator = FindAmountDecimal(shown.c_str(), decimal, symbol);
      for (LONG caret = 0; caret <= static_cast<LONG>(shown.size()); ++caret) {
        for (const char* key = keys; *key != '\0'; ++key) {
          SCOPED_TRACE(testing::Message() << "'" << *key << "' at " << caret << " in " << shown);
          ASSERT_EQ(host_->SetProperty(amount, "Text", shown), 0);
          PutSelection(amount, caret, 0);
          events_.clear();
          const int beeps = win16::BeepCount();
          Type(*key == '+' ? std::string("{+}") : std::string(1, *key));

          const std::string after = Text(amount);
          const LONG length = static_cast<LONG>(after.size());
          EXPECT_EQ(FormattedAgain(after, s), after);
          EXPECT_GE(SelStart(amount), 0);
          EXPECT_LE(SelStart(amount), length);
          EXPECT_EQ(SelLength(amount), 0);
          EXPECT_EQ(Count("Amount_Change"), after != shown ? 1 : 0);

          // A digit at the separator index is inserted; on a digit, or at the end of a text
          // without decimals, it overwrites; anywhere else it is refused with a beep.
          const bool digit = IsDigit(*key);
          const bool atEnd = caret == static_cast<LONG>(shown.size());
          const bool overwrite =
              digit && caret != separator &&
              ((!atEnd && IsDigit(shown[caret]) &&
                !InsidePassedSymbol(shown.c_str(), static_cast<size_t>(caret), symbol)) ||
               (atEnd && s.decimalPlaces == 0));
          const bool refused = digit && caret != separator && !overwrite;
          EXPECT_EQ(Count("Amount_AutoTerminate"), overwrite && SelStart(amount) == length ? 1 : 0);
          EXPECT_EQ(win16::BeepCount() - beeps, refused ? 1 : 0);
          if (refused) {
            EXPECT_EQ(after, shown);
          }
        }
      }
    }
    host_->DestroyControl(amount);
  }
}

}  // namespace
}  // namespace edit_test
