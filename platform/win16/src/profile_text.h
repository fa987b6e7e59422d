// A WIN.INI file's bytes with an index of its sections and keys, built once when the bytes
// change, so that a read is a walk over a few small records instead of a parse of the file.
// The rules are Windows': names compare without regard to ASCII case, blanks around names and
// values are dropped, a line that starts with ';' is a comment, only the first section of a
// name counts and within it only the first definition of a key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace win16 {

// Blanks and tabs off both ends.
std::string_view TrimBlanks(std::string_view s);

class ProfileText {
 public:
  // Takes the file's bytes and indexes them. Keeps its buffers, so that taking a file of the
  // same size again allocates nothing.
  void Assign(std::string_view bytes);
  void Clear() { Assign(std::string_view()); }

  std::string_view bytes() const { return bytes_; }

  // The value of `key` in the first section named `section`; false when the section or the
  // key is absent. Both names are compared trimmed, as given.
  bool Find(std::string_view section, std::string_view key, std::string_view* value) const;

 private:
  struct Span {
    uint32_t offset;
    uint32_t length;
  };
  struct Entry {
    Span key;
    Span value;
  };
  struct Section {
    Span name;
    uint32_t firstEntry;
    uint32_t entryCount;
  };

  std::string_view View(Span s) const {
    return std::string_view(bytes_).substr(s.offset, s.length);
  }
  Span SpanOf(std::string_view part) const;
  // True for the first section of this name, which the parse then indexes.
  bool FirstOfItsName(std::string_view name);

  std::string bytes_;
  std::vector<Section> sections_;  // the first section of each name, in file order
  std::vector<Entry> entries_;     // the keys of those sections, section after section
  // The parse's own: the case-folded names of the sections met so far.
  std::unordered_set<std::string> seen_;
  std::string folded_;
};

}  // namespace win16
