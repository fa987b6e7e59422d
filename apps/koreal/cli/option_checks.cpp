/*
 * Tests option values before a command starts. The functions share no state: each returns true
 * when the value passes, or false with a message in *error for the caller to print.
 */
#include "cli/option_checks.h"

#include <filesystem>
#include <fstream>

#include "contracts/host_api.h"
#include "files/output_file.h"
#include "locale/icu_locale.h"

namespace koreal::cli {

// An unknown option is reported ahead of a second positional, even one that stands earlier,
// because positionals are judged only after the loop.
bool CheckNothingLeft(const CLI::App& app, const std::string& what, const std::string& first,
                      std::string* error) {
  // Past a "--" every word is a positional one, an option's name or not: `play -- -x.lua`.
  std::vector<std::string> positional;
  bool pastMark = false;
  for (const std::string& word : app.remaining()) {
    // Only the first "--" is the mark; a second one counts as a positional, and so does a lone
    // "-".
    if (!pastMark && word == "--") {
      pastMark = true;
    } else if (!pastMark && word.size() > 1 && word[0] == '-') {
      *error = "unknown option " + word;
      return false;
    } else {
      positional.push_back(word);
    }
  }
  if (positional.empty()) return true;
  *error = "one " + what + " at a time, not " + first + " and " + positional.front();
  return false;
}

bool CheckNotEmpty(const CLI::App& app, const std::string& option, const std::string& value,
                   std::string* error) {
  // The count tells `--locale=` (given, empty: refused) from no --locale at all (passes). The
  // option must be registered, or count() throws.
  if (app.count(option) == 0 || !value.empty()) return true;
  *error = option + " needs a value, not an empty one";
  return false;
}

// Compares whole spellings and parses no number, so "03" and "0x300" are refused.
bool ReadHostVersion(const std::string& text, USHORT* version, std::string* error) {
  static const std::pair<const char*, USHORT> kNames[] = {
      {"1", kHostVersion1},      {"2", kHostVersion2},      {"3", kHostVersion3},
      {"0x0100", kHostVersion1}, {"0x0200", kHostVersion2}, {"0x0300", kHostVersion3},
  };
  if (text.empty()) return true;
  for (const auto& [name, value] : kNames) {
    if (text == name) {
      *version = value;
      return true;
    }
  }
  *error = "--host-version takes 1, 2 or 3 (or 0x0100, 0x0200, 0x0300), not " + text;
  return false;
}

bool CheckInputFile(const std::string& what, const std::string& path, std::string* error) {
  std::error_code ec;
  // Tested apart because opening a folder as a stream succeeds on some systems. With ec a missing
  // path gives false instead of throwing, and the open below reports it.
  if (std::filesystem::is_directory(path, ec)) {
    *error = "cannot read " + what + " " + path + ": it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read " + what + " " + path;
    return false;
  }
  return true;
}

bool CheckOutputFile(const std::string& option, const std::string& path, std::string* error) {
  std::string reason;
  // The qualifier is needed: the plain name would find this three-argument function, which hides
  // the outer one.
  if (koreal::CheckOutputFile(path, &reason)) return true;
  *error = option + " " + path + " cannot be written: " + reason;
  return false;
}

bool CheckOutputFolder(const std::string& option, const std::string& path, std::string* error) {
  std::string reason;
  if (koreal::CheckOutputFolder(path, &reason)) return true;
  *error = option + " " + path + " cannot be written into: " + reason;
  return false;
}

bool CheckLocale(const std::string& name, std::string* error) {
  // The values are dropped; only whether they could be made counts, and IntlFromLocale() is handed
  // error for its message.
  IntlValues values;
  return IntlFromLocale(name, &values, error);
}

}  // namespace koreal::cli
