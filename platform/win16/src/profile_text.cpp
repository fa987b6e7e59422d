// The index of a WIN.INI file: one pass over its lines when the bytes change, then a hash
// table over the pairs of folded section and key names. A read of names no longer than two
// words, which is what reads ask for, loads each name a word at a time and finds the value,
// already trimmed and read as a number, with a few word operations on a slot.
#include "profile_text.h"

#include <bit>
#include <cstring>
#include <utility>

#include "name_words.h"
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

// The letters A to Z of the eight bytes folded to lower case at once; every other byte, those
// from 0x80 up included, stays as it is.
inline uint64_t FoldWord(uint64_t w) {
  constexpr uint64_t kOnes = 0x0101010101010101u;
  const uint64_t low = w & (0x7F * kOnes);
  const uint64_t fromA = low + (0x80 - 'A') * kOnes;      // top bit set from 'A' on
  const uint64_t pastZ = low + (0x80 - 'Z' - 1) * kOnes;  // top bit set past 'Z'
  const uint64_t upper = fromA & ~pastZ & ~w & (0x80 * kOnes);
  return w | (upper >> 2);
}

// A name of n characters with no blank at either end.
void FoldTrimmed(const char* s, size_t n, FoldedName* name) {
  name->text = s;
  name->length = n;
  for (size_t w = 0; w < FoldedName::kHeadWords; ++w) {
    name->head[w] = FoldWord(WordAt(s, n, w * sizeof(uint64_t)));
  }
}

void FoldName(std::string_view s, FoldedName* name) {
  FoldTrimmed(s.data(), s.size(), name);
}

// The case bit of every byte: a word with it set is the same for every case of a name, folded
// or not, which is what the hash must see.
constexpr uint64_t kCaseBits = 0x2020202020202020u;

// Mixes the first words and the lengths of a pair: its top bits choose the first slot.
inline uint64_t HashOf(uint64_t section, size_t sectionLength, uint64_t key, size_t keyLength) {
  const uint64_t h = ((section | kCaseBits) + sectionLength) * 0x9E3779B97F4A7C15u;
  return h ^ ((key | kCaseBits) + (uint64_t{keyLength} << 8)) * 0xC2B2AE3D27D4EB4Fu;
}

inline uint64_t HashOf(const FoldedName& section, const FoldedName& key) {
  return HashOf(section.head[0], section.length, key.head[0], key.length);
}

// The bits of a hash below those that choose the slot, and above the ones that only its
// first words' first bytes decide.
inline uint32_t TagOf(uint64_t hash) {
  return static_cast<uint32_t>(hash >> 16);
}

inline uint64_t Lengths(size_t section, size_t key) {
  return uint64_t{section} | uint64_t{key} << 32;
}

// The bits of a folded word that a caller's word must share: all but the case bit of each of
// its letters.
uint64_t FixedBits(uint64_t folded) {
  uint64_t letters = 0;
  for (unsigned b = 0; b < sizeof(uint64_t); ++b) {
    const auto c = static_cast<unsigned char>(folded >> (8 * b));
    if (c >= 'a' && c <= 'z') letters |= uint64_t{0x20} << (8 * b);
  }
  return ~letters;
}

// What a read hands out for a value as the file holds it between its blanks.
ProfileValue ValueOf(std::string_view value) {
  ProfileValue v;
  v.text = TrimBlanks(value.substr(0, value.find('\0')));
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
    negative = value[i] == '-';
    ++i;
  }
  // 16-bit arithmetic, as the 16-bit routine does: the result wraps rather than overflows.
  uint16_t number = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    number = static_cast<uint16_t>(number * 10u + static_cast<unsigned>(value[i] - '0'));
  }
  if (negative) number = static_cast<uint16_t>(0u - number);
  v.number = static_cast<INT>(number);
  return v;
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

ProfileText::NameRef ProfileText::AddName(const FoldedName& name) {
  const NameRef ref{static_cast<uint32_t>(names_.size()), static_cast<uint32_t>(name.length)};
  const size_t words = (name.length + sizeof(uint64_t) - 1) / sizeof(uint64_t);
  names_.resize(names_.size() + words, 0);
  // The head as the reads' names hold it, so that the two compare word by word; the rest
  // character by character.
  for (size_t w = 0; w < words && w < FoldedName::kHeadWords; ++w) {
    names_[ref.word + w] = name.head[w];
  }
  char* folded = reinterpret_cast<char*>(names_.data() + ref.word);
  for (size_t i = FoldedName::kHeadBytes; i < name.length; ++i) folded[i] = FoldCase(name.text[i]);
  return ref;
}

// Both sides are padded with zeros past their characters, so the head compares word by word.
bool ProfileText::Matches(const FoldedName& name, NameRef ref) const {
  if (name.length != ref.length) return false;
  const uint64_t* words = names_.data() + ref.word;
  for (size_t w = 0; w < FoldedName::kHeadWords && w * sizeof(uint64_t) < name.length; ++w) {
    if (name.head[w] != words[w]) return false;
  }
  const char* folded = reinterpret_cast<const char*>(words);
  for (size_t i = FoldedName::kHeadBytes; i < name.length; ++i) {
    if (folded[i] != FoldCase(name.text[i])) return false;
  }
  return true;
}

size_t ProfileText::SlotFor(const FoldedName& section, const FoldedName& key) const {
  const bool isShort = section.length <= kShortBytes && key.length <= kShortBytes;
  const PairWords pair{{section.head[0], section.head[1]},
                       {key.head[0], key.head[1]},
                       Lengths(section.length, key.length)};
  const uint64_t hash = HashOf(section, key);
  for (size_t i = hash >> shift_;; i = (i + 1) & mask_) {
    const Slot& slot = slots_[i];
    if (slot.entry == 0) return i;
    if (slot.tag != TagOf(hash)) continue;
    const Entry& e = entries_[slot.entry - 1];
    if (isShort
            ? Holds(e, pair)
            : e.folded.lengths == kLongPair && Matches(key, e.key) && Matches(section, e.section)) {
      return i;
    }
  }
}

void ProfileText::BuildIndex() {
  for (Answer& a : answers_) a = Answer{{{0, 0}, {0, 0}, kNoAnswer}, nullptr};
  entries_.clear();
  names_.clear();
  sectionRefs_.clear();
  size_t size = 8;
  while (size < 2 * definitions_.size()) size *= 2;
  slots_.assign(size, Slot{0, 0});
  mask_ = size - 1;
  shift_ = 64 - static_cast<unsigned>(std::countr_zero(size));
  FoldedName name;
  for (Span s : sectionNames_) {
    FoldName(View(s), &name);
    sectionRefs_.push_back(AddName(name));
  }
  FoldedName section;
  for (const Definition& d : definitions_) {
    FoldName(View(sectionNames_[d.section]), &section);
    FoldName(View(d.key), &name);
    const size_t at = SlotFor(section, name);
    if (slots_[at].entry != 0) continue;  // a later definition of the key: the first one counts
    Entry e;
    const bool isShort = section.length <= kShortBytes && name.length <= kShortBytes;
    e.folded = PairWords{{section.head[0], section.head[1]},
                         {name.head[0], name.head[1]},
                         isShort ? Lengths(section.length, name.length) : kLongPair};
    for (size_t w = 0; w < 2; ++w) {
      e.sectionFixed[w] = FixedBits(section.head[w]);
      e.keyFixed[w] = FixedBits(name.head[w]);
    }
    e.section = sectionRefs_[d.section];
    e.key = AddName(name);
    e.value = ValueOf(View(d.value));
    e.line = d.line;
    entries_.push_back(e);
    slots_[at] = Slot{TagOf(HashOf(section, name)), static_cast<uint32_t>(entries_.size())};
  }
}

void ProfileText::Assign(std::string_view bytes) {
  bytes_.assign(bytes.data(), bytes.size());
  sectionNames_.clear();
  definitions_.clear();
  seen_.clear();
  std::string_view text = bytes_;
  // Keys are indexed only inside the first section of a name; a later section of the same
  // name, and anything before the first section, is passed over.
  bool indexing = false;
  while (!text.empty()) {
    const std::string_view raw = NextLine(&text);
    std::string_view line = TrimBlanks(raw);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      if (close == std::string_view::npos) continue;  // no header, and no key either
      std::string_view name = TrimBlanks(line.substr(1, close - 1));
      indexing = FirstOfItsName(name);
      if (indexing) sectionNames_.push_back(SpanOf(name));
      continue;
    }
    if (!indexing) continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    definitions_.push_back(Definition{static_cast<uint32_t>(sectionNames_.size() - 1),
                                      SpanOf(TrimBlanks(line.substr(0, eq))),
                                      SpanOf(TrimBlanks(line.substr(eq + 1))), SpanOf(raw)});
  }
  BuildIndex();
}

bool ProfileText::Replace(std::string_view section, std::string_view key, std::string_view value,
                          Edit* edit) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (bytes_.empty() || bytes_.back() != '\n') return false;
  FoldedName s;
  FoldedName k;
  FoldName(section, &s);
  FoldName(key, &k);
  const Slot& slot = slots_[SlotFor(s, k)];
  if (slot.entry == 0) return false;
  Entry& edited = entries_[slot.entry - 1];
  const size_t at = edited.line.offset;
  const size_t removed = edited.line.length;
  const size_t added = key.size() + 1 + value.size();
  if (bytes_.size() - removed + added > UINT32_MAX) return false;
  const char* before = bytes_.data();
  // Of the same length, the line is written over in place and nothing else moves.
  if (added != removed) bytes_.replace(at, removed, added, '=');
  char* line = bytes_.data() + at;
  std::memcpy(line, key.data(), key.size());
  line[key.size()] = '=';
  std::memcpy(line + key.size() + 1, value.data(), value.size());
  const char* after = bytes_.data();
  // Every other value lies where it lay, moved by the change's length when after it.
  const ptrdiff_t moved = static_cast<ptrdiff_t>(added) - static_cast<ptrdiff_t>(removed);
  if (moved != 0 || before != after) {
    for (Entry& e : entries_) {
      if (&e == &edited) continue;
      size_t offset = static_cast<size_t>(e.value.text.data() - before);
      if (e.line.offset > at) {
        offset = static_cast<size_t>(static_cast<ptrdiff_t>(offset) + moved);
        e.line.offset = static_cast<uint32_t>(static_cast<ptrdiff_t>(e.line.offset) + moved);
      }
      e.value.text = std::string_view(after + offset, e.value.text.size());
    }
  }
  // The value as the parse reads the new line.
  edited.line.length = static_cast<uint32_t>(added);
  edited.value = ValueOf(TrimBlanks(std::string_view(line + key.size() + 1, value.size())));
  *edit = Edit{at, removed, added};
  return true;
}

inline const ProfileValue* ProfileText::FindPair(const PairWords& pair, uint64_t hash) const {
  const Slot* slots = slots_.data();
  const uint32_t tag = TagOf(hash);
  for (size_t i = hash >> shift_;; i = (i + 1) & mask_) {
    const Slot slot = slots[i];
    if (slot.entry == 0) return nullptr;
    if (slot.tag != tag) continue;
    // A long pair's lengths match no short pair's.
    const Entry& e = entries_[slot.entry - 1];
    if (Holds(e, pair)) return &e.value;
  }
}

const ProfileValue* ProfileText::FindTrimmed(std::string_view section, std::string_view key) const {
  FoldedName s;
  FoldedName k;
  FoldName(TrimBlanks(section), &s);
  FoldName(TrimBlanks(key), &k);
  const Slot& slot = slots_[SlotFor(s, k)];
  return slot.entry == 0 ? nullptr : &entries_[slot.entry - 1].value;
}

const ProfileValue* ProfileText::FindShort(const char* section, size_t sectionLength,
                                           const char* key, size_t keyLength,
                                           const PairWords& pair) const {
  Answer* place = &answers_[AnswerFor(key)];
  if (Same(place[1].pair, pair)) {
    std::swap(place[0], place[1]);
    return place[0].value;
  }
  const ProfileValue* found =
      FindPair(pair, HashOf(pair.section[0], sectionLength, pair.key[0], keyLength));
  // The names in the index have no blanks at their ends, so a pair found as the caller wrote
  // it is the pair asked for, and a pair not found so is absent unless its names have blanks
  // to drop.
  const auto blankAtAnEnd = [](const char* s, size_t n) {
    return IsBlank(s[0]) || IsBlank(s[n - 1]);
  };
  if (found == nullptr && (blankAtAnEnd(section, sectionLength) || blankAtAnEnd(key, keyLength))) {
    return FindTrimmed(std::string_view(section, sectionLength), std::string_view(key, keyLength));
  }
  place[1] = place[0];
  place[0] = Answer{pair, found};
  return found;
}

}  // namespace win16
