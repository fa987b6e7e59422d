/*
 * Rewrites an INI file in one pass: lines gather in memory, those of the [intl] section are
 * filtered on the way, and the file is overwritten only after reading ends. Section headers switch
 * the filter on and off. Setting a locale first looks up its values, so a name that fails there
 * leaves the file untouched.
 */
#include "locale/intl_section.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "locale/icu_locale.h"

namespace koreal {
namespace {

std::string Folded(const std::string& text) {
  std::string out;
  // Blanks inside the text go too, so "[ Intl ]" with a trailing \r folds to "[intl]".
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r')
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

bool IsSectionLine(const std::string& line) {
  size_t first = line.find_first_not_of(" \t");
  return first != std::string::npos && line[first] == '[';
}

// Whether a line of the section sets one of the keys, names compared as the profile compares
// them: without regard to case or surrounding blanks.
bool SetsOneOf(const std::string& line, const IntlKeyList& keys) {
  size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  std::string name = Folded(line.substr(0, eq));
  for (const auto& [key, value] : keys) {
    if (Folded(key) == name) return true;
  }
  return false;
}

void WriteKeys(std::ostringstream& out, const IntlKeyList& keys) {
  for (const auto& [key, value] : keys) out << key << "=" << value << "\n";
}

}  // namespace

bool RewriteIntlSection(const std::string& path, const IntlKeyList* keys, IntlWrite mode) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream kept;
  std::string line;
  bool inIntl = false;
  // Null keys count as already written, so *keys is never dereferenced.
  bool written = keys == nullptr;
  while (std::getline(in, line)) {
    if (IsSectionLine(line)) {
      // The next header is the last point where new keys still fall under [intl]. A second [intl]
      // section loses its old copies of them but gets no new ones.
      if (inIntl && !written && mode == IntlWrite::Merge) {
        WriteKeys(kept, *keys);
        written = true;
      }
      inIntl = Folded(line) == "[intl]";
      if (inIntl && mode == IntlWrite::Replace) continue;
      if (inIntl) {
        kept << line << "\n";
        continue;
      }
    }
    bool drop =
        inIntl && (mode == IntlWrite::Replace || (keys != nullptr && SetsOneOf(line, *keys)));
    if (!drop) kept << line << "\n";
  }
  in.close();
  if (!written && inIntl && mode == IntlWrite::Merge) {
    WriteKeys(kept, *keys);
    written = true;
  }
  // Replace comes here because it dropped the old header, Merge when it met no [intl] section.
  if (!written) {
    kept << "[intl]\n";
    WriteKeys(kept, *keys);
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << kept.str();
  out.close();
  return !out.fail();
}

bool WriteLocaleToWinIni(const std::string& name, const std::string& path, std::string* error) {
  IntlValues values;
  if (!IntlFromLocale(name, &values, error)) return false;
  IntlKeyList keys = IntlKeys(values);
  if (RewriteIntlSection(path, &keys, IntlWrite::Merge)) return true;
  *error = "cannot write the WIN.INI file " + path;
  return false;
}

}  // namespace koreal
