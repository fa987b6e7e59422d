// A WIN.INI file's bytes with an index of its sections and keys, built once when the bytes
// change, so that a read is one probe of a hash table instead of a parse of the file or a walk
// over its names. The rules are Windows': names compare without regard to ASCII case, blanks
// around names and values are dropped, a line that starts with ';' is a comment, only the first
// section of a name counts and within it only the first definition of a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "name_words.h"
#include "win16/types.h"

namespace win16 {

// Blanks and tabs off both ends.
std::string_view TrimBlanks(std::string_view s);

// A key's value as the reads hand it out, worked out when the file is indexed.
struct ProfileValue {
  // The value up to a NUL among its bytes, blanks before that NUL dropped as at a line's end,
  // so that a caller gets a C string whose length is the one the read gives.
  std::string_view text;
  // As GetProfileInt reads it: an optional sign and the digits after it, in 16-bit arithmetic.
  INT number;
};

// A name as the index compares it: its blanks at both ends dropped and the letters A to Z
// folded to lower case. The first kHeadBytes characters are held folded in whole words, padded
// with zeros, so that hashing and comparing them takes a few word operations.
struct FoldedName {
  static constexpr size_t kHeadBytes = 32;
  static constexpr size_t kHeadWords = kHeadBytes / sizeof(uint64_t);
  uint64_t head[kHeadWords];
  const char* text;  // the name's first character after its leading blanks, as given
  size_t length;     // without the blanks at either end
};

class ProfileText {
 public:
  ProfileText() { Clear(); }
  // The values point into the bytes held here.
  ProfileText(const ProfileText&) = delete;
  ProfileText& operator=(const ProfileText&) = delete;

  // Takes the file's bytes and indexes them. Keeps its buffers, so that taking a file of the
  // same shape again allocates little.
  void Assign(std::string_view bytes);
  void Clear() { Assign(std::string_view()); }

  std::string_view bytes() const { return bytes_; }

  // What an edit changed: the bytes from `at` on, `removed` of them replaced by `added`.
  struct Edit {
    size_t at;
    size_t removed;
    size_t added;
  };
  // WriteProfileString's change of a key that the index holds, made in place: the line of the
  // key's first definition in the first section of its name becomes "key=value", the rest of
  // the text stays byte for byte and the index follows the moved bytes, so that the text and
  // every read are what EditedProfile and a new Assign of its text would give. False, with
  // nothing changed, where the change is not of that kind (the key or section absent) or the
  // text's last line has no line ending, which the whole edit adds.
  bool Replace(std::string_view section, std::string_view key, std::string_view value, Edit* edit);

  // The value of `key` in the first section named `section`, both NUL-terminated; nullptr
  // when the section or the key is absent. Touches no file and allocates nothing. The names a
  // read is asked for are short and have no blanks around them: they are looked for as the
  // caller wrote them, a word at a time with no folding, and first among the latest answers.
  [[gnu::always_inline]] const ProfileValue* Find(const char* section, const char* key) const {
    const size_t sectionLength = NameLength(section);
    const size_t keyLength = NameLength(key);
    if (sectionLength - 1 >= kShortBytes || keyLength - 1 >= kShortBytes) {
      return FindTrimmed(std::string_view(section, sectionLength),
                         std::string_view(key, keyLength));
    }
    const PairWords pair{{FirstWord(section, sectionLength), SecondWord(section, sectionLength)},
                         {FirstWord(key, keyLength), SecondWord(key, keyLength)},
                         uint64_t{sectionLength} | uint64_t{keyLength} << 32};
    const Answer& answer = answers_[AnswerFor(key)];
    if (Same(answer.pair, pair)) return answer.value;
    return FindShort(section, sectionLength, key, keyLength, pair);
  }

 private:
  struct Span {
    uint32_t offset;
    uint32_t length;
  };
  // A folded name in names_: where its words start and how many characters it has.
  struct NameRef {
    uint32_t word;
    uint32_t length;
  };
  // A pair of names as a read gives them, when neither is longer than kShortBytes: each name's
  // characters in two words, padded with zeros, in the case the caller wrote them, and both
  // lengths, the section's in the low half.
  static constexpr size_t kShortBytes = 2 * sizeof(uint64_t);
  struct PairWords {
    uint64_t section[2];
    uint64_t key[2];
    uint64_t lengths;
  };
  // An indexed key: its pair's names folded, and for each word the bits that must be the same
  // in a caller's word, all but the case bit of each letter, so that a pair of short names is
  // found by a few word operations whatever case it is written in. A pair with a longer name
  // has kLongPair for its lengths and is compared name by name, through `section` and `key`.
  static constexpr uint64_t kLongPair = uint64_t{1} << 63;
  struct Entry {
    PairWords folded;
    uint64_t sectionFixed[2];
    uint64_t keyFixed[2];
    NameRef section;
    NameRef key;
    ProfileValue value;
    Span line;  // the definition's line in bytes_, without its ending
  };
  // A slot of the hash table: which entry, and bits of its pair's hash, so that a probe passes
  // over most other entries without reading them.
  struct Slot {
    uint32_t tag;
    uint32_t entry;  // index into entries_ plus one; 0 for a free slot
  };
  // An answer given lately: the words of the names it was asked for as the caller wrote them,
  // and the value found, or nullptr for an absent key. The same words ask the same question of
  // the same index, so a read that finds its names' words here takes the answer without
  // hashing. Kept by where the caller's key lies, which for the control's reads is the same at
  // every call, two to a place, the latest first, so that two keys that fall on one place do
  // not put each other out; emptied whenever the index changes.
  struct Answer {
    PairWords pair;
    const ProfileValue* value;
  };
  static constexpr unsigned kAnswerBits = 7;
  static constexpr size_t kAnswerPlaces = size_t{1} << kAnswerBits;
  static constexpr uint64_t kNoAnswer = ~uint64_t{0};  // the lengths of an empty answer
  // The first of the two answers of the key's place.
  static size_t AnswerFor(const char* key) {
    const auto at = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
    return 2 * static_cast<size_t>((at * 0x9E3779B97F4A7C15u) >> (64 - kAnswerBits));
  }
  static bool Same(const PairWords& a, const PairWords& b) {
    return ((a.section[0] ^ b.section[0]) | (a.section[1] ^ b.section[1]) | (a.key[0] ^ b.key[0]) |
            (a.key[1] ^ b.key[1]) | (a.lengths ^ b.lengths)) == 0;
  }

  // A definition as the parse finds it: its section (an index into sectionNames_), its key and
  // its value, trimmed.
  struct Definition {
    uint32_t section;
    Span key;
    Span value;
    Span line;  // the whole line without its ending
  };

  static bool Holds(const Entry& e, const PairWords& pair) {
    const PairWords& f = e.folded;
    return (((pair.section[0] ^ f.section[0]) & e.sectionFixed[0]) |
            ((pair.section[1] ^ f.section[1]) & e.sectionFixed[1]) |
            ((pair.key[0] ^ f.key[0]) & e.keyFixed[0]) |
            ((pair.key[1] ^ f.key[1]) & e.keyFixed[1]) | (pair.lengths ^ f.lengths)) == 0;
  }
  Span SpanOf(std::string_view part) const;
  std::string_view View(Span s) const {
    return std::string_view(bytes_).substr(s.offset, s.length);
  }
  // True for the first section of this name, which the parse then indexes.
  bool FirstOfItsName(std::string_view name);
  NameRef AddName(const FoldedName& name);
  bool Matches(const FoldedName& name, NameRef ref) const;
  // The slot that holds the pair of names, or the free slot where it would go.
  size_t SlotFor(const FoldedName& section, const FoldedName& key) const;
  // The value of a pair of short names, from its words and hash.
  const ProfileValue* FindPair(const PairWords& pair, uint64_t hash) const;
  // The value of a pair of short names not among the latest answers, which it then joins.
  const ProfileValue* FindShort(const char* section, size_t sectionLength, const char* key,
                                size_t keyLength, const PairWords& pair) const;
  // The value of a pair of names as given, blanks and all.
  const ProfileValue* FindTrimmed(std::string_view section, std::string_view key) const;
  void BuildIndex();

  std::string bytes_;
  std::vector<Entry> entries_;   // the indexed keys, in file order, first definitions only
  std::vector<uint64_t> names_;  // the folded names, each padded to whole words
  mutable Answer answers_[2 * kAnswerPlaces];
  std::vector<Slot> slots_;  // open addressing over the pairs, at most half full
  size_t mask_ = 0;          // the number of slots less one
  unsigned shift_ = 61;      // a hash's top bits give its first slot
  // The parse's own: the case-folded names of the sections met so far, and what it found.
  std::unordered_set<std::string> seen_;
  std::string folded_;
  std::vector<Span> sectionNames_;    // the first section of each name, in file order
  std::vector<NameRef> sectionRefs_;  // their folded names, parallel to sectionNames_
  std::vector<Definition> definitions_;
};

}  // namespace win16
