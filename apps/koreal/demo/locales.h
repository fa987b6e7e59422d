// The demo's locale switch: the layouts it offers, each a set of [intl] values, and the switch
// itself, which rewrites them through the Windows layer. The control reads the locale at each
// use but does not react to a change by itself, so the switch then has each control show its
// amount again under the new settings.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace koreal::demo {

struct DemoLocale {
  std::string label;  // as the switch shows it
  // The [intl] keys in the order the control's reference lists them; empty for the defaults.
  std::vector<std::pair<std::string, std::string>> keys;
};

// The seven keys the control reads.
const std::vector<std::string>& IntlKeyNames();

// The hand-made layouts (the defaults, a comma decimal, the symbol after the amount), then the
// real-world locales named, with ICU's values; a name ICU has no data for is left out.
std::vector<DemoLocale> DemoLocales(const std::vector<std::string>& realWorld);

// One real-world locale with ICU's values; nothing when ICU has no data for the name.
std::optional<DemoLocale> RealWorldLocale(const std::string& name);

// Writes the layout's keys into the [intl] section of WIN.INI through the Windows layer, and
// removes those it lacks.
void WriteIntl(const DemoLocale& locale);

// A key and its value as a Lua assignment for intl{}: sDecimal="," or iNegCurr=8.
std::string IntlAssignment(const std::string& key, const std::string& value);
// The amount a display text holds, as the control reads it under the old settings (the old
// currency symbol passed over whole, then the digits, the first old decimal character, and a
// minus or an opening parenthesis anywhere for a negative amount), written again with the new
// decimal character, a minus in front when negative.
std::string AmountText(const std::string& shown, const std::string& oldSymbol, char oldDecimal,
                       char newDecimal);
// The [intl] keys present now, as such assignments.
std::vector<std::string> IntlNow();

}  // namespace koreal::demo
