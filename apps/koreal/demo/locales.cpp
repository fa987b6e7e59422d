/*
 * Builds the list of selectable locales, writes a chosen one to the [intl] section and reads the
 * section back as Lua assignments. IntlKeyNames drives both the writing and the reading, so a key
 * missing from it is neither set, removed nor reported. AmountText is separate from these and only
 * rewrites a display string for a new decimal character.
 */
#include "demo/locales.h"

#include "demo/recorder.h"
#include "locale/icu_locale.h"
#include "win16/kernel.h"

namespace koreal::demo {

namespace {

// Accepts an optional minus and at least one digit; an empty string, a lone "-" and "+5" are
// refused.
bool IsInteger(const std::string& s) {
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  if (i == s.size()) return false;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

}  // namespace

std::string IntlAssignment(const std::string& key, const std::string& value) {
  // Both the name and the value must look numeric: an 'i' key holding other text is still quoted,
  // so that the assignment stays valid Lua.
  const bool number = !key.empty() && key[0] == 'i' && IsInteger(value);
  return key + "=" + (number ? value : LuaQuote(value));
}

const std::vector<std::string>& IntlKeyNames() {
  static const std::vector<std::string> names = {
      "sDecimal", "sThousand", "sCurrency", "iCurrency", "iNegCurr", "iCurrDigits", "iDigits"};
  return names;
}

std::vector<DemoLocale> DemoLocales(const std::vector<std::string>& realWorld) {
  std::vector<DemoLocale> locales = {
      {"Default: 1,234.50  $1,234.50", {}},
      {"Comma decimal: 1.234,50  f 1.234,50",
       {{"sDecimal", ","},
        {"sThousand", "."},
        {"sCurrency", "f"},
        {"iCurrency", "2"},
        {"iNegCurr", "2"},
        {"iCurrDigits", "2"},
        {"iDigits", "2"}}},
      {"Symbol after: 1,234.50 kr",
       {{"sDecimal", "."},
        {"sThousand", ","},
        {"sCurrency", "kr"},
        {"iCurrency", "3"},
        {"iNegCurr", "5"},
        {"iCurrDigits", "2"},
        {"iDigits", "2"}}},
  };
  for (const std::string& name : realWorld) {
    if (std::optional<DemoLocale> l = RealWorldLocale(name)) locales.push_back(std::move(*l));
  }
  return locales;
}

std::optional<DemoLocale> RealWorldLocale(const std::string& name) {
  IntlValues values;
  std::string error;
  if (!IntlFromLocale(name, &values, &error)) return std::nullopt;
  return DemoLocale{name + " (from ICU)", IntlKeys(values)};
}

void WriteIntl(const DemoLocale& locale) {
  for (const std::string& key : IntlKeyNames()) {
    // A null value makes WriteProfileString delete the key. The first entry of DemoLocales has no
    // keys, so choosing it removes all seven.
    const char* value = nullptr;
    for (const auto& [k, v] : locale.keys) {
      if (k == key) value = v.c_str();
    }
    WriteProfileString("intl", key.c_str(), value);
  }
}

std::string AmountText(const std::string& shown, const std::string& oldSymbol, char oldDecimal,
                       char newDecimal) {
  std::string text = shown;
  // The symbol goes first because it may contain the decimal character. With "kr." and '.',
  // "kr.1,234.50" becomes "1,234.50", and then "1234,50" for a new ','. Left in, its dot would be
  // taken as the decimal point.
  if (const size_t at = oldSymbol.empty() ? std::string::npos : text.find(oldSymbol);
      at != std::string::npos) {
    text.erase(at, oldSymbol.size());
  }
  std::string amount;
  bool negative = false;
  bool decimal = false;
  for (char c : text) {
    if (c == '-' || c == '(') negative = true;
    if (c >= '0' && c <= '9') {
      amount += c;
    } else if (c == oldDecimal && !decimal) {
      amount += newDecimal;
      decimal = true;
    }
  }
  return negative ? "-" + amount : amount;
}

std::vector<std::string> IntlNow() {
  std::vector<std::string> present;
  // A default no value can have, to tell an absent key from any value.
  constexpr const char* kAbsent = "\n";
  for (const std::string& key : IntlKeyNames()) {
    char buffer[256];
    // The default comes back when the key is absent, so a key present with an empty value is still
    // listed.
    const INT n = GetProfileString("intl", key.c_str(), kAbsent, buffer, sizeof buffer);
    const std::string value(buffer, static_cast<size_t>(n > 0 ? n : 0));
    if (value == kAbsent) continue;
    present.push_back(IntlAssignment(key, value));
  }
  return present;
}

}  // namespace koreal::demo
