// The [intl] section of a WIN.INI file, rewritten in place; the other sections stay as they are.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace koreal {

using IntlKeyList = std::vector<std::pair<std::string, std::string>>;

enum class IntlWrite {
  Replace,  // the section becomes exactly the keys given; nullptr keys remove it
  Merge,    // the keys given are set, the section's other keys stay; made when absent
};

// False when the file cannot be written.
bool RewriteIntlSection(const std::string& path, const IntlKeyList* keys, IntlWrite mode);

// Sets the [intl] values of the locale `name` (IntlFromLocale) in the WIN.INI at `path`,
// keeping the section's other keys. False with the reason in *error.
bool WriteLocaleToWinIni(const std::string& name, const std::string& path, std::string* error);

}  // namespace koreal
