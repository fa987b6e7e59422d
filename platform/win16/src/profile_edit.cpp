// WriteProfileString's change to the text of a WIN.INI file, line by line.
#include "profile_edit.h"

#include "names.h"
#include "profile_text.h"

namespace win16 {
namespace {

bool HasLineBreak(std::string_view s) {
  return s.find_first_of("\r\n") != std::string_view::npos;
}

// A line as a read sees it: a section header, a key's definition, or anything else (blank,
// comment, a '[' without ']', a line without '=').
struct Line {
  enum class Kind { Other, Header, Key };
  Kind kind = Kind::Other;
  std::string_view name;  // the header's section name or the key, trimmed
  bool blank = true;      // nothing but blanks
};

Line Classify(std::string_view content) {
  std::string_view body = TrimBlanks(content);
  Line line;
  line.blank = body.empty();
  if (body.empty() || body.front() == ';') return line;
  if (body.front() == '[') {
    size_t close = body.find(']');
    if (close == std::string_view::npos) return line;
    line.kind = Line::Kind::Header;
    line.name = TrimBlanks(body.substr(1, close - 1));
    return line;
  }
  size_t eq = body.find('=');
  if (eq == std::string_view::npos) return line;
  line.kind = Line::Kind::Key;
  line.name = TrimBlanks(body.substr(0, eq));
  return line;
}

// A line of the file: what it says, and its line ending ("\r\n", "\n", or none at the end of
// the file).
struct RawLine {
  std::string_view content;
  std::string_view ending;
};

// The next line of `text`; `text` moves past it.
RawLine NextRawLine(std::string_view* text) {
  size_t end = text->find('\n');
  size_t length = end == std::string_view::npos ? text->size() : end + 1;
  RawLine line{text->substr(0, length), std::string_view()};
  text->remove_prefix(length);
  if (end == std::string_view::npos) {
    // A last line without '\n': a read drops its '\r' as a line ending; the line gets a whole
    // ending when written back.
    if (!line.content.empty() && line.content.back() == '\r') line.content.remove_suffix(1);
    return line;
  }
  size_t endingLength = length >= 2 && line.content[length - 2] == '\r' ? 2 : 1;
  line.ending = line.content.substr(length - endingLength);
  line.content.remove_suffix(endingLength);
  return line;
}

// The file's own line ending, from its first line; Windows' for a file of one line or none.
std::string_view LineEndingOf(std::string_view text) {
  size_t end = text.find('\n');
  if (end != std::string_view::npos && (end == 0 || text[end - 1] != '\r')) return "\n";
  return "\r\n";
}

}  // namespace

bool IsWritableSectionName(std::string_view section) {
  section = TrimBlanks(section);
  return !section.empty() && !HasLineBreak(section) && section.find(']') == std::string_view::npos;
}

bool IsWritableKeyName(std::string_view key) {
  key = TrimBlanks(key);
  return !key.empty() && !HasLineBreak(key) && key.find('=') == std::string_view::npos &&
         key.front() != '[' && key.front() != ';';
}

bool IsWritableValue(std::string_view value) {
  return !HasLineBreak(value);
}

std::string EditedProfile(std::string_view text, std::string_view section,
                          std::optional<std::string_view> key,
                          std::optional<std::string_view> value) {
  section = TrimBlanks(section);
  if (key) key = TrimBlanks(*key);
  const std::string_view eol = LineEndingOf(text);
  std::string out;
  out.reserve(text.size() + section.size() + (key ? key->size() : 0) + (value ? value->size() : 0) +
              8);
  bool inNamed = false;        // inside a section of the name
  bool inFirst = false;        // inside the first section of the name
  bool firstMet = false;       // the first section of the name has begun
  bool written = false;        // the key's line is in `out`
  size_t insertAt = out.npos;  // where a new key goes: after the first section's last line
  while (!text.empty()) {
    RawLine raw = NextRawLine(&text);
    Line line = Classify(raw.content);
    if (line.kind == Line::Kind::Header) {
      inNamed = SameNameIgnoringCase(line.name, section);
      inFirst = inNamed && !firstMet;
      firstMet = firstMet || inNamed;
    }
    if (inNamed && !key) continue;  // the section goes, header and lines
    bool definesKey =
        inFirst && key && line.kind == Line::Kind::Key && SameNameIgnoringCase(line.name, *key);
    if (definesKey && !value) continue;  // every definition that a read could see goes
    if (definesKey && !written) {
      out.append(*key).append("=").append(*value);
      written = true;
    } else {
      out.append(raw.content);
    }
    // Every line ends, so that a line added after the last one starts a line of its own.
    out.append(raw.ending.empty() ? eol : raw.ending);
    if (inFirst && !line.blank) insertAt = out.size();
  }
  if (!key || !value || written) return out;
  std::string added = std::string(*key) + "=" + std::string(*value) + std::string(eol);
  if (insertAt != out.npos) {
    out.insert(insertAt, added);
  } else {
    out.append("[").append(section).append("]").append(eol).append(added);
  }
  return out;
}

}  // namespace win16
