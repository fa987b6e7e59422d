// The [intl] values of WIN.INI for a locale people use, taken from ICU's locale data, so that the
// control can be seen under it: `koreal play --locale fr-FR`, the demo's locale switch.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace koreal {

// The values as WIN.INI holds them. The strings are Windows-1252 and at most 3 bytes long, as a
// 4-byte profile read delivers them.
struct IntlValues {
  std::string sDecimal;   // the decimal separator of numbers
  std::string sThousand;  // the grouping separator of numbers
  std::string sCurrency;  // the currency's symbol, or its ISO code where Windows-1252 lacks it
  int iCurrency = 0;      // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  int iNegCurr = 0;       // the negative money layout, 0 to 9
  int iCurrDigits = 2;    // the currency's decimals
  int iDigits = 2;        // the most decimals the locale shows in plain numbers
};

// The values for the locale `name`, a language tag such as "fr-FR" or "de-CH" ("de_CH" too).
// False, with the reason in *error, when the name is no language tag, when ICU has no data for
// its language, knows no such region, or knows no currency for it.
bool IntlFromLocale(const std::string& name, IntlValues* out, std::string* error);

// The values as the key=value lines of an [intl] section, in the order of IntlValues.
std::vector<std::pair<std::string, std::string>> IntlKeys(const IntlValues& values);

}  // namespace koreal
