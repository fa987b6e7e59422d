// What WriteProfileString does to a WIN.INI file's text, as a function of the text: the rest
// of the file stays as it was, byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win16 {

// Names and values that stay what they are when written as one line of a section and read
// back: a section name without ']' or a line break; a key without '=' or a line break that
// does not read as a comment or a section header; a value without a line break. Names are
// taken trimmed, as reads take them.
bool IsWritableSectionName(std::string_view section);
bool IsWritableKeyName(std::string_view key);
bool IsWritableValue(std::string_view value);

// The text with `key` set to `value` in the first section named `section` (the first
// definition replaced in place, or a new line after the section's last line, or a new section
// at the end of the file); without a value, every definition of the key in that section
// removed; without a key, every section of that name removed with its lines. New lines take the
// file's own line ending.
std::string EditedProfile(std::string_view text, std::string_view section,
                          std::optional<std::string_view> key,
                          std::optional<std::string_view> value);

}  // namespace win16
