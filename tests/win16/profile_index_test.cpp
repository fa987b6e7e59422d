// The reads that the platform serves from its index of WIN.INI give what a plain reading of the
// file by Windows' rules gives: seeded random files and questions, each answer compared with
// the one a straightforward model of the rules works out from the file's text.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "profile_edit.h"
#include "win16/kernel.h"
#include "win16_test.h"

namespace {

// Windows' rules, read off the text line by line with no index at all.
class ProfileModel {
 public:
  explicit ProfileModel(std::string text) : text_(std::move(text)) {}

  // The value of the key in the first section of the name, as the file holds it (trimmed), or
  // nothing when the section or the key is absent.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const {
    const std::string wantSection = Folded(Trimmed(section));
    const std::string wantKey = Folded(Trimmed(key));
    bool inFirst = false;
    bool seen = false;
    size_t at = 0;
    while (at <= text_.size()) {
      size_t end = text_.find('\n', at);
      if (end == std::string::npos) end = text_.size();
      std::string line = text_.substr(at, end - at);
      at = end + 1;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      line = Trimmed(line);
      if (line.empty() || line[0] == ';') continue;
      if (line[0] == '[') {
        const size_t close = line.find(']');
        if (close == std::string::npos) continue;
        const bool named = Folded(Trimmed(line.substr(1, close - 1))) == wantSection;
        if (seen && inFirst) return std::nullopt;  // the first section of the name has ended
        inFirst = named && !seen;
        seen = seen || named;
        continue;
      }
      const size_t eq = line.find('=');
      if (!inFirst || eq == std::string::npos) continue;
      if (Folded(Trimmed(line.substr(0, eq))) == wantKey) return Trimmed(line.substr(eq + 1));
    }
    return std::nullopt;
  }

  // What GetProfileString puts in a buffer of `size` bytes.
  std::string String(std::string_view section, std::string_view key, const char* fallback,
                     int size) const {
    const std::optional<std::string> value = Value(section, key);
    std::string shown = fallback == nullptr ? "" : fallback;
    if (value) shown = Trimmed(value->substr(0, value->find('\0')));
    return shown.substr(0, static_cast<size_t>(size - 1));
  }

  // What GetProfileInt gives.
  INT Integer(std::string_view section, std::string_view key, INT fallback) const {
    const std::optional<std::string> value = Value(section, key);
    if (!value) return fallback;
    size_t i = 0;
    int sign = 1;
    if (i < value->size() && ((*value)[i] == '-' || (*value)[i] == '+')) {
      sign = (*value)[i] == '-' ? -1 : 1;
      ++i;
    }
    int64_t number = 0;
    for (; i < value->size() && (*value)[i] >= '0' && (*value)[i] <= '9'; ++i) {
      number = (number * 10 + ((*value)[i] - '0')) % 65536;
    }
    return static_cast<INT>(static_cast<uint16_t>((sign * number + 65536) % 65536));
  }

 private:
  static bool IsBlank(char c) { return c == ' ' || c == '\t'; }
  static std::string Trimmed(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return std::string(s);
  }
  static std::string Folded(std::string s) {
    for (char& c : s) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return s;
  }

  std::string text_;
};

// Seeded choices; mt19937's sequence is fixed by the standard, so the cases are the same on
// every build.
class Choices {
 public:
  explicit Choices(uint32_t seed) : rng_(seed) {}
  size_t Below(size_t n) { return static_cast<size_t>(rng_() % n); }
  bool OneIn(size_t n) { return Below(n) == 0; }
  template <typename T, size_t N>
  const T& Of(const T (&items)[N]) {
    return items[Below(N)];
  }

 private:
  std::mt19937 rng_;
};

// Names that stand next to each other under a careless comparison: letters in either case,
// the characters one case bit away from letters ('@' and '`', '[' and '{'), bytes from 0x80 up
// whose low seven bits are letters, lengths around the words of eight characters, names past
// 16 and 32 characters, and the empty name.
const char* const kNames[] = {
    "",
    "intl",
    "INTL",
    "windows",
    "Desktop",
    "Colors",
    "PrinterPorts",
    "sDecimal",
    "sThousand",
    "sCurrency",
    "iCurrency",
    "iCurrDigits",
    "iNegCurr",
    "iDigits",
    "s@",
    "s`",
    "a[b",
    "a{b",
    "\xC1",
    "\xE1",
    "A",
    "a",
    "abcdefg",
    "abcdefgh",
    "abcdefghi",
    "abcdefghijklmno",
    "abcdefghijklmnop",
    "abcdefghijklmnopq",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdef",
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefg",
    "abcdefghijklmnopqrstuvwxyzabcdefgh",
    "two words",
    "x y",
};

std::string Blanks(Choices& c) {
  std::string s;
  for (size_t n = c.Below(3); n > 0; --n) s += c.OneIn(2) ? ' ' : '\t';
  return s;
}

// A name as written in the file or asked for: its letters in any case, with or without blanks
// around it; now and then one character changed, so that it names nothing.
std::string Variant(Choices& c, std::string name) {
  for (char& ch : name) {
    if (c.OneIn(3) && ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))) ch ^= 0x20;
  }
  if (c.OneIn(8) && !name.empty()) name[c.Below(name.size())] ^= static_cast<char>(1 + c.Below(3));
  if (c.OneIn(12)) name += "z";
  if (c.OneIn(4)) name = Blanks(c) + name + Blanks(c);
  return name;
}

std::string Value(Choices& c) {
  const char* const kValues[] = {"",    ".",     ",",   "$",     "DM",    "0",
                                 "2",   "-3",    "+7",  "70000", "12abc", "abc",
                                 " 5 ", "\t9\t", "x;y", "[z]",   "a=b",   "long value with words"};
  std::string v = c.Of(kValues);
  if (c.OneIn(6)) v.insert(c.Below(v.size() + 1), 1, '\0');
  if (c.OneIn(6)) v.insert(c.Below(v.size() + 1), " ");
  return v;
}

// A file of random lines; `pairs` gets the section and key names of the definitions it holds,
// as named where they stand, for questions that find something.
std::string RandomFile(Choices& c, std::vector<std::pair<std::string, std::string>>* pairs) {
  std::string text;
  std::string section;
  const char* const kEnd[] = {"\n", "\r\n"};
  for (size_t lines = 1 + c.Below(40); lines > 0; --lines) {
    switch (c.Below(10)) {
      case 0:
        text += "; a comment";
        break;
      case 1:
      case 2:
        section = c.OneIn(3) ? "intl" : c.Of(kNames);
        text += Blanks(c) + "[" + Variant(c, section) + "]" + Blanks(c);
        break;
      case 3:
        text += c.OneIn(2) ? "[unclosed" : "no equals sign";
        break;
      default: {
        const std::string key = c.Of(kNames);
        text += Variant(c, key) + "=" + Blanks(c) + Value(c) + Blanks(c);
        pairs->emplace_back(section, key);
        break;
      }
    }
    text += c.Of(kEnd);
  }
  return text;
}

class Win16ProfileIndex : public Win16Test {
 protected:
  void SetUp() override {
    Win16Test::SetUp();
    path_ = ::testing::TempDir() + "w16_profile_index_" + std::to_string(::getpid()) + ".ini";
  }
  void TearDown() override {
    win16::SetWinIniPath(nullptr);
    std::remove(path_.c_str());
    Win16Test::TearDown();
  }
  void Take(const std::string& text) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << text;
    win16::SetWinIniPath(path_.c_str());
  }

  std::string path_;
};

// A read that asks again from the same buffers, with names that differ from the last ones in
// one word of the section or of the key only, or in case alone, gets the answer to its names as
// they are now; a name in the file that holds a NUL is not the name before the NUL.
TEST_F(Win16ProfileIndex, ReadsAskingAgainFromTheSameBuffersGetTheAnswerToTheirNames) {
  using namespace std::string_literals;
  Take(
      "[intl]\nabcdefgh1=one\nabcdefgh2=two\nabc=three\nabcd=four\na\0=nul\na=plain\n"
      "[sectionname1]\nk=1\n[sectionname2]\nk=2\n[sect]\nk=3\n"s);
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } kCases[] = {
      {"intl", "abcdefgh1", "one"}, {"intl", "abcdefgh2", "two"},
      {"intl", "ABCDEFGH2", "two"}, {"intl", "abcdefgh3", "dflt"},
      {"intl", "abcdefgh1", "one"}, {"intl", "abc", "three"},
      {"intl", "abcd", "four"},     {"intl", "abc", "three"},
      {"intl", "a", "plain"},       {"sectionname1", "k", "1"},
      {"sectionname2", "k", "2"},   {"SECTIONNAME1", "K", "1"},
      {"sect", "k", "3"},           {"sectionname3", "k", "dflt"},
      {"sectionname2", "k", "2"},   {" intl ", "abc", "three"},
      {"intl", "abcdefgh1", "one"},
  };
  char section[16];
  char key[16];
  for (const auto& c : kCases) {
    std::strcpy(section, c.section);
    std::strcpy(key, c.key);
    char buffer[16];
    GetProfileString(section, key, "dflt", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.expected) << "[" << c.section << "] " << c.key;
  }
}

// Names that end at the last byte of a readable page, with nothing mapped behind it, and names
// that run on past 16 characters, are read to their end and no further.
TEST_F(Win16ProfileIndex, NamesAtTheEndOfAPageAndLongNamesAreReadToTheirEnd) {
  Take("[intl]\nsDecimal=,\nsThousandSeparator=.\n[a section name longer than 16]\nk=7\n");
  const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  void* map = ::mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(map, MAP_FAILED);
  char* edge = static_cast<char*>(map) + page;
  ASSERT_EQ(::mprotect(edge, page, PROT_NONE), 0);
  // Each name is placed so that its NUL is the page's last byte.
  const auto at_edge = [edge](const char* name) {
    const size_t n = std::strlen(name) + 1;
    std::memcpy(edge - n, name, n);
    return edge - n;
  };
  char section[8];
  const struct {
    const char* section;
    const char* key;
    const char* expected;
  } kCases[] = {
      {"intl", "sDecimal", ","},
      {"intl", "sThousandSeparator", "."},
      {"intl", "s", "dflt"},
      {"a section name longer than 16", "k", "7"},
  };
  for (const auto& c : kCases) {
    char buffer[16];
    std::strcpy(section, "intl");
    GetProfileString(c.section == std::string_view("intl") ? section : c.section, at_edge(c.key),
                     "dflt", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.expected) << "key " << c.key << " at the page's end";
    GetProfileString(at_edge(c.section), c.key, "dflt", buffer, sizeof buffer);
    EXPECT_STREQ(buffer, c.expected) << "section " << c.section << " at the page's end";
  }
  ::munmap(map, 2 * page);
}

// A question and the answers the model gives it.
struct Question {
  std::string section;
  std::string key;
  int size;
  std::string text;
  INT number;
};

// Asks from buffers that stand where they stood before: the reads keep their latest answers by
// where the caller's key lies, so a buffer asked again, with the same names or new ones, and
// buffers that share a place there, are what could go wrong.
class Asker {
 public:
  void Ask(const Question& q, const std::string& file, size_t sectionAt, size_t keyAt) {
    char* section = sections_[sectionAt % kSections];
    char* key = keys_[keyAt % kKeys];
    ASSERT_LT(q.section.size(), sizeof sections_[0]);
    ASSERT_LT(q.key.size(), sizeof keys_[0]);
    std::memcpy(section, q.section.c_str(), q.section.size() + 1);
    std::memcpy(key, q.key.c_str(), q.key.size() + 1);
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    const INT n = GetProfileString(section, key, "dflt", buffer, q.size);
    ASSERT_EQ(std::string(buffer), q.text)
        << "[" << q.section << "] " << q.key << " size " << q.size << " in:\n"
        << file;
    ASSERT_EQ(n, static_cast<INT>(q.text.size()));
    ASSERT_EQ(buffer[q.size], '#') << "nothing written past the buffer";
    ASSERT_EQ(GetProfileInt(section, key, -7), q.number)
        << "[" << q.section << "] " << q.key << " in:\n"
        << file;
  }

 private:
  static constexpr size_t kSections = 8;
  static constexpr size_t kKeys = 64;
  char sections_[kSections][48];
  char keys_[kKeys][48];
};

// Each question is asked twice in a row from the same buffers, then the one before it again
// from the buffers it was asked from; the last question on one file is asked again of the
// next: a read that asks as it asked before must get the answer of the file as it is now.
TEST_F(Win16ProfileIndex, ReadsOfRandomFilesAnswerAsTheRulesSay) {
  Choices c(0x57494e31);
  Asker asker;
  int asked = 0;
  int found = 0;
  Question last{"intl", "sDecimal", 4, "", 0};
  size_t lastSectionAt = 0;
  size_t lastKeyAt = 0;
  for (int file = 0; file < 100; ++file) {
    std::vector<std::pair<std::string, std::string>> pairs;
    const std::string text = RandomFile(c, &pairs);
    const ProfileModel model(text);
    Take(text);
    const auto answered = [&model](Question q) {
      q.text = model.String(q.section, q.key, "dflt", q.size);
      q.number = model.Integer(q.section, q.key, -7);
      return q;
    };
    last = answered(last);
    ASSERT_NO_FATAL_FAILURE(asker.Ask(last, text, lastSectionAt, lastKeyAt));
    for (int question = 0; question < 160; ++question) {
      std::string section = c.OneIn(3) ? "intl" : c.Of(kNames);
      std::string key = c.Of(kNames);
      if (!pairs.empty() && !c.OneIn(3)) std::tie(section, key) = pairs[c.Below(pairs.size())];
      const Question q = answered(
          Question{Variant(c, section), Variant(c, key), static_cast<int>(1 + c.Below(12)), "", 0});
      const size_t sectionAt = c.Below(64);
      const size_t keyAt = c.Below(64);
      ASSERT_NO_FATAL_FAILURE(asker.Ask(q, text, sectionAt, keyAt));
      ASSERT_NO_FATAL_FAILURE(asker.Ask(q, text, sectionAt, keyAt));
      ASSERT_NO_FATAL_FAILURE(asker.Ask(last, text, lastSectionAt, lastKeyAt));
      last = q;
      lastSectionAt = sectionAt;
      lastKeyAt = keyAt;
      ++asked;
      if (model.Value(q.section, q.key)) ++found;
    }
  }
  // The questions find a fair share of keys, so that both answers were put to the test.
  EXPECT_GT(found, asked / 8);
  EXPECT_LT(found, asked - asked / 8);
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes to random files, of keys they hold (made in the copy in place, the index following the
// moved bytes) and of keys and sections they do not hold, with values of every length, to
// files whose last line ends and to files whose last line does not: after each write the file
// is WriteProfileString's edit of the text before it, and every read, the pair just written
// among them, answers as the rules say of the file's new text. The reads are asked from the
// same buffers again and again, so that an answer kept from before the write would show.
TEST_F(Win16ProfileIndex, WritesToRandomFilesLeaveTheFileAndTheReadsAsTheRulesSay) {
  Choices c(0x57524954);
  Asker asker;
  int writes = 0;
  for (int file = 0; file < 60; ++file) {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string expected = RandomFile(c, &pairs);
    if (c.OneIn(4)) {
      while (!expected.empty() && (expected.back() == '\n' || expected.back() == '\r')) {
        expected.pop_back();
      }
    }
    Take(expected);
    for (int write = 0; write < 12; ++write) {
      std::string section = c.OneIn(3) ? "intl" : c.Of(kNames);
      std::string key = c.Of(kNames);
      if (!pairs.empty() && !c.OneIn(4)) std::tie(section, key) = pairs[c.Below(pairs.size())];
      section = Variant(c, section);
      key = Variant(c, key);
      std::string value = Value(c);
      value = value.substr(0, value.find('\0'));
      const bool writable = win16::IsWritableSectionName(section) &&
                            win16::IsWritableKeyName(key) && win16::IsWritableValue(value);
      const std::string before = expected;
      if (writable) expected = win16::EditedProfile(expected, section, key, value);
      ASSERT_EQ(WriteProfileString(section.c_str(), key.c_str(), value.c_str()),
                writable ? TRUE : FALSE)
          << "[" << section << "] " << key << "=" << value << " in:\n"
          << before;
      ASSERT_EQ(Contents(path_), expected)
          << "[" << section << "] " << key << "=" << value << " in:\n"
          << before;
      writes += writable ? 1 : 0;
      const ProfileModel model(expected);
      const auto answered = [&model](Question q) {
        q.text = model.String(q.section, q.key, "dflt", q.size);
        q.number = model.Integer(q.section, q.key, -7);
        return q;
      };
      ASSERT_NO_FATAL_FAILURE(asker.Ask(answered(Question{section, key, 12, "", 0}), expected, 0,
                                        static_cast<size_t>(write)));
      for (const auto& [s, k] : pairs) {
        ASSERT_NO_FATAL_FAILURE(
            asker.Ask(answered(Question{s, k, 12, "", 0}), expected, 1, c.Below(64)));
      }
    }
  }
  EXPECT_GT(writes, 400) << "most writes were of names that can be written";
}

}  // namespace
