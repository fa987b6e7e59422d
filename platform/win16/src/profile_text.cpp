// The index of a WIN.INI file: one pass over its lines when the bytes change.
#include "profile_text.h"

#include "names.h"

namespace win16 {
namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The next line of `text` without its line ending; `text` moves past it.
std::string_view NextLine(std::string_view* text) {
  size_t end = text->find('\n');
  std::string_view line = text->substr(0, end);
  text->remove_prefix(end == std::string_view::npos ? text->size() : end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

ProfileText::Span ProfileText::SpanOf(std::string_view part) const {
  return Span{static_cast<uint32_t>(part.data() - bytes_.data()),
              static_cast<uint32_t>(part.size())};
}

bool ProfileText::FirstOfItsName(std::string_view name) {
  folded_.assign(name.data(), name.size());
  for (char& c : folded_) c = FoldCase(c);
  return seen_.insert(folded_).second;
}

void ProfileText::Assign(std::string_view bytes) {
  bytes_.assign(bytes.data(), bytes.size());
  sections_.clear();
  entries_.clear();
  seen_.clear();
  std::string_view text = bytes_;
  // Keys are indexed only inside the first section of a name; a later section of the same
  // name, and anything before the first section, is passed over.
  bool indexing = false;
  while (!text.empty()) {
    std::string_view line = TrimBlanks(NextLine(&text));
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      if (close == std::string_view::npos) continue;  // no header, and no key either
      std::string_view name = TrimBlanks(line.substr(1, close - 1));
      indexing = FirstOfItsName(name);
      if (indexing) {
        sections_.push_back(
            Section{SpanOf(name), static_cast<uint32_t>(entries_.size()), uint32_t{0}});
      }
      continue;
    }
    if (!indexing) continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    entries_.push_back(
        Entry{SpanOf(TrimBlanks(line.substr(0, eq))), SpanOf(TrimBlanks(line.substr(eq + 1)))});
    ++sections_.back().entryCount;
  }
}

bool ProfileText::Find(std::string_view section, std::string_view key,
                       std::string_view* value) const {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  for (const Section& s : sections_) {
    if (!SameNameIgnoringCase(View(s.name), section)) continue;
    for (uint32_t i = s.firstEntry; i < s.firstEntry + s.entryCount; ++i) {
      if (SameNameIgnoringCase(View(entries_[i].key), key)) {
        *value = View(entries_[i].value);
        return true;
      }
    }
    return false;  // only the first section of the name counts, and it has been indexed
  }
  return false;
}

}  // namespace win16
