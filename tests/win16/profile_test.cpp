// WIN.INI reads and writes with Windows' rules, as tables of file contents, questions and
// answers, and when a read sees a change of the file.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "win16/kernel.h"
#include "win16/messages.h"
#include "win16/user.h"
#include "win16_test.h"

namespace {

class Win16Profile : public Win16Test {
  // Public, for the cases' actions, which see the fixture from outside.
 public:
  void SetUp() override {
    Win16Test::SetUp();
    // Named after the test and the process, so that builds testing side by side never share it.
    path_ = ::testing::TempDir() + "w16_profile_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
            std::to_string(::getpid()) + ".ini";
    win16::SetWinIniPath(path_.c_str());
  }
  void TearDown() override {
    std::remove(path_.c_str());
    Win16Test::TearDown();
  }
  // Rewrites the file in place, as an editor of another process would.
  void Write(const std::string& contents) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << contents;
  }
  // The same, with the modification time set to `when`.
  void WriteAt(const std::string& contents, const timespec& when) {
    Write(contents);
    SetModified(path_, when);
  }
  // A new file of these contents and this modification time renamed over the old one.
  void ReplaceByRename(const std::string& contents, const timespec& when) {
    const std::string fresh = path_ + ".new";
    {
      std::ofstream out(fresh, std::ios::binary);
      out << contents;
    }
    SetModified(fresh, when);
    ASSERT_EQ(std::rename(fresh.c_str(), path_.c_str()), 0);
  }
  static void SetModified(const std::string& path, const timespec& when) {
    const timespec times[2] = {when, when};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  }
  static timespec AnHourAgo() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return timespec{now.tv_sec - 3600, 123456789};
  }
  std::string Contents() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  }
  // Waits, bounded, until the platform's watcher has learned of a change made since the news
  // count stood at `before`: from the next retrieved message on, reads see it.
  static void Learned(uint64_t before) {
    ASSERT_TRUE(win16::WaitForWinIniNews(before, 10000)) << "the watcher never learned of it";
  }
  static std::string Decimal() {
    char buffer[8];
    GetProfileString("intl", "sDecimal", "?", buffer, sizeof buffer);
    return buffer;
  }

  // The ways a program looks at the queue, each at a message posted for it.
  static bool PeekAtPosted(UINT flags) {
    if (!PostMessage(0, WM_NULL, 0, 0)) return false;
    MSG m;
    return PeekMessage(&m, 0, 0, 0, flags) != FALSE && m.message == WM_NULL;
  }
  static bool GetPosted() {
    if (!PostMessage(0, WM_NULL, 0, 0)) return false;
    MSG m;
    return GetMessage(&m, 0, 0, 0) != FALSE && m.message == WM_NULL;
  }
  static void Drain() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
    }
  }

  std::string path_;
};

constexpr const char* kIntl =
    "; comment line\r\n"
    "[windows]\r\n"
    "sDecimal=wrong section\r\n"
    "[intl]\r\n"
    "  sDecimal = ,  \r\n"
    "sThousand=.\r\n"
    "sCurrency=\tDM\t\r\n"
    "sEmpty=\r\n"
    "sLong=0123456789\r\n"
    "iNegCurr=8\r\n"
    "iMinus=-3\r\n"
    "iJunk=12abc\r\n"
    "iWord=abc\r\n"
    "iHuge=70000\r\n"
    "sHigh=\xE9\xA3\r\n"
    "sThousand=second definition\r\n"
    "[INTL]\r\n"
    "iDigits=5\r\n";

TEST_F(Win16Profile, StringsFollowWindowsRules) {
  Write(kIntl);
  const struct {
    const char* what;
    const char* section;
    const char* key;
    const char* def;
    INT size;
    const char* expected;
  } kCases[] = {
      {"blanks around key and value", "intl", "sDecimal", "?", 16, ","},
      {"tabs trimmed", "intl", "sCurrency", "?", 16, "DM"},
      {"section and key in any case", "INTL", "SDECIMAL", "?", 16, ","},
      {"first definition wins", "intl", "sThousand", "?", 16, "."},
      {"key absent", "intl", "sList", "dflt", 16, "dflt"},
      {"section absent", "colors", "sDecimal", "dflt", 16, "dflt"},
      {"null default", "intl", "sList", nullptr, 16, ""},
      {"empty value", "intl", "sEmpty", "dflt", 16, ""},
      {"cut to the buffer", "intl", "sLong", "?", 5, "0123"},
      {"default cut too", "intl", "sList", "abcdefgh", 4, "abc"},
      {"buffer of one", "intl", "sLong", "?", 1, ""},
      {"bytes pass unchanged", "intl", "sHigh", "?", 16, "\xE9\xA3"},
      {"later section of the same name unseen", "intl", "iDigits", "2", 16, "2"},
  };
  for (const auto& c : kCases) {
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    INT n = GetProfileString(c.section, c.key, c.def, buffer, c.size);
    EXPECT_STREQ(buffer, c.expected) << c.what;
    EXPECT_EQ(n, static_cast<INT>(std::strlen(c.expected))) << c.what;
    EXPECT_EQ(buffer[c.size], '#') << c.what << ": nothing written past the buffer";
  }
}

TEST_F(Win16Profile, IntegersFollowWindowsRules) {
  Write(kIntl);
  const struct {
    const char* key;
    INT def;
    INT expected;
  } kCases[] = {
      {"iNegCurr", 1, 8},
      {"iMinus", 1, -3},
      {"iJunk", 1, 12},
      {"iWord", 1, 0},
      {"sEmpty", 1, 0},
      {"iAbsent", 7, 7},
      {"iHuge", 1, static_cast<INT>(70000 - 65536)},
  };
  for (const auto& c : kCases) EXPECT_EQ(GetProfileInt("intl", c.key, c.def), c.expected) << c.key;
}

// A file is bytes, and a NUL among them ends the value there, blanks before it dropped as at the
// end of a line: the caller gets a C string, and the length the read gives is that string's.
TEST_F(Win16Profile, AValueHoldingANulReadsAsTheTextBeforeIt) {
  using namespace std::string_literals;
  Write("[intl]\nsNul=ab\0cd\nsLead=\0x\nsBlank=ab \t\0cd\niNul=12\0003\n"s);
  const struct {
    const char* key;
    INT size;
    const char* expected;
  } kCases[] = {{"sNul", 16, "ab"}, {"sNul", 2, "a"}, {"sLead", 16, ""}, {"sBlank", 16, "ab"}};
  for (const auto& c : kCases) {
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(GetProfileString("intl", c.key, "?", buffer, c.size),
              static_cast<INT>(std::strlen(c.expected)))
        << c.key;
    EXPECT_STREQ(buffer, c.expected) << c.key;
  }
  EXPECT_EQ(GetProfileInt("intl", "iNul", 7), 12);
}

TEST_F(Win16Profile, NoFileGivesTheDefaults) {
  char buffer[8];
  EXPECT_EQ(GetProfileString("intl", "sDecimal", ".", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, ".");
  EXPECT_EQ(GetProfileInt("intl", "iDigits", 2), 2);
  win16::SetWinIniPath(nullptr);
  EXPECT_EQ(GetProfileInt("intl", "iDigits", 3), 3);
}

// What a read sees after the file changed, for each way a program can look at the queue: a
// rewrite by another process counts from the next message retrieved after the platform learned
// of it, not before.
TEST_F(Win16Profile, AnOutsideRewriteIsSeenFromTheNextRetrievedMessage) {
  const struct {
    const char* what;
    bool (*look)();
    bool retrieves;
  } kCases[] = {
      {"nothing looked at", [] { return true; }, false},
      {"PeekMessage without PM_REMOVE", [] { return PeekAtPosted(PM_NOREMOVE); }, false},
      {"PeekMessage with PM_REMOVE", [] { return PeekAtPosted(PM_REMOVE); }, true},
      {"GetMessage", [] { return GetPosted(); }, true},
  };
  for (const auto& c : kCases) {
    Write("[intl]\nsDecimal=.\n");
    win16::SetWinIniPath(path_.c_str());
    EXPECT_EQ(Decimal(), ".") << c.what;
    const uint64_t before = win16::WinIniNews();
    Write("[intl]\nsDecimal=,\n");  // the same size, in the same file
    Learned(before);
    EXPECT_EQ(Decimal(), ".") << c.what << ": before any message the copy stands";
    ASSERT_TRUE(c.look()) << c.what;
    EXPECT_EQ(Decimal(), c.retrieves ? "," : ".") << c.what;
    EXPECT_EQ(Decimal(), c.retrieves ? "," : ".") << c.what << ": and at the read after";
    Drain();
  }
}

// Each part of the file's stamp tells a change by itself, with everything else as it was: the
// file's identity (a new file renamed over it), its size, its modification time to the
// nanosecond. A removed file gives the defaults, and a file that appears is read.
TEST_F(Win16Profile, EachPartOfTheStampTellsAChange) {
  const timespec old = AnHourAgo();
  enum class Change { NewFile, Longer, NanosecondLater, Removed };
  const struct {
    const char* what;
    Change change;
    const char* expected;
  } kCases[] = {
      {"a new file of the same size and time", Change::NewFile, ","},
      {"a longer text of the same time", Change::Longer, ";;"},
      {"the same size a nanosecond later", Change::NanosecondLater, ","},
      {"the file removed", Change::Removed, "?"},
  };
  for (const auto& c : kCases) {
    WriteAt("[intl]\nsDecimal=.\n", old);
    win16::SetWinIniPath(path_.c_str());
    EXPECT_EQ(Decimal(), ".") << c.what;
    const uint64_t before = win16::WinIniNews();
    switch (c.change) {
      case Change::NewFile:
        ReplaceByRename("[intl]\nsDecimal=,\n", old);
        break;
      case Change::Longer:
        WriteAt("[intl]\nsDecimal=;;\n", old);
        break;
      case Change::NanosecondLater:
        WriteAt("[intl]\nsDecimal=,\n", timespec{old.tv_sec, old.tv_nsec + 1});
        break;
      case Change::Removed:
        std::remove(path_.c_str());
        break;
    }
    Learned(before);
    ASSERT_TRUE(PeekAtPosted(PM_REMOVE));
    EXPECT_EQ(Decimal(), c.expected) << c.what;
  }
  // The file that was removed comes back.
  const uint64_t before = win16::WinIniNews();
  WriteAt("[intl]\nsDecimal=:\n", old);
  Learned(before);
  ASSERT_TRUE(PeekAtPosted(PM_REMOVE));
  EXPECT_EQ(Decimal(), ":") << "a file that appears";
}

// A file whose stamp has long stood still is trusted on its stamp: after a retrieved message
// the copy is compared by one stat and the file is not read again. So a rewrite that kept the
// stamp (same file, size and time) is not seen, as it would not be on Windows either.
TEST_F(Win16Profile, ASettledStampThatStandsStillKeepsTheCopy) {
  const timespec old = AnHourAgo();
  WriteAt("[intl]\nsDecimal=.\n", old);
  EXPECT_EQ(Decimal(), ".");
  const uint64_t before = win16::WinIniNews();
  WriteAt("[intl]\nsDecimal=,\n", old);
  Learned(before);
  ASSERT_TRUE(PeekAtPosted(PM_REMOVE));
  EXPECT_EQ(Decimal(), ".");
}

// A stamp as young as the clock tick that stamps files cannot tell a rewrite within the same
// tick from none, so such a copy is compared by its bytes. A stamp in the future is as young
// as a stamp can be.
TEST_F(Win16Profile, AYoungStampIsCheckedByTheBytes) {
  timespec soon{};
  clock_gettime(CLOCK_REALTIME, &soon);
  soon.tv_sec += 3600;
  WriteAt("[intl]\nsDecimal=.\n", soon);
  EXPECT_EQ(Decimal(), ".");
  const uint64_t before = win16::WinIniNews();
  WriteAt("[intl]\nsDecimal=,\n", soon);  // nothing in the stamp moved
  Learned(before);
  EXPECT_EQ(Decimal(), ".") << "before any message the copy stands";
  ASSERT_TRUE(PeekAtPosted(PM_REMOVE));
  EXPECT_EQ(Decimal(), ",");
}

// A change made through the layer is seen by the very next read, with no message between.
TEST_F(Win16Profile, AChangeThroughTheLayerIsSeenByTheNextRead) {
  const timespec old = AnHourAgo();
  WriteAt("[intl]\nsDecimal=.\n", old);
  EXPECT_EQ(Decimal(), ".");
  ASSERT_EQ(WriteProfileString("intl", "sDecimal", ","), TRUE);
  EXPECT_EQ(Decimal(), ",") << "WriteProfileString";
  ASSERT_EQ(WriteProfileString("intl", "iDigits", "4"), TRUE);
  EXPECT_EQ(GetProfileInt("intl", "iDigits", 2), 4) << "a new key";
  ASSERT_EQ(WriteProfileString("intl", "sDecimal", nullptr), TRUE);
  EXPECT_EQ(Decimal(), "?") << "a removed key";
  ASSERT_EQ(WriteProfileString("intl", nullptr, nullptr), TRUE);
  EXPECT_EQ(GetProfileInt("intl", "iDigits", 2), 2) << "a removed section";
  // The key asked for again, now behind others that the write put before it.
  ASSERT_EQ(WriteProfileString("intl", "a", "1"), TRUE);
  ASSERT_EQ(WriteProfileString("intl", "iDigits", "5"), TRUE);
  EXPECT_EQ(GetProfileInt("intl", "iDigits", 2), 5) << "a key behind another";

  // Setting the path, even to the same file, takes the file as it is now.
  const std::string other = path_ + ".other";
  {
    std::ofstream out(other, std::ios::binary);
    out << "[intl]\nsDecimal=;\n";
  }
  win16::SetWinIniPath(other.c_str());
  EXPECT_EQ(Decimal(), ";") << "another file";
  WriteAt("[intl]\nsDecimal=:\n", old);
  win16::SetWinIniPath(path_.c_str());
  EXPECT_EQ(Decimal(), ":") << "the first file again, as rewritten meanwhile";
  std::remove(other.c_str());
}

// WriteProfileString changes only what it names: the rest of the file stays byte for byte, a
// new key goes at the end of its section, a new section at the end of the file, in the file's
// own line ending; names match in any case and without their blanks, and only the first
// section of a name, the one that reads see, is written.
TEST_F(Win16Profile, WritesChangeOnlyWhatTheyName) {
  const struct {
    const char* what;
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  } kCases[] = {
      {"a value replaced in place", "; c\r\n[intl]\r\n  sDecimal = . \r\niDigits=2\r\n", "intl",
       "sDecimal", ",", "; c\r\n[intl]\r\nsDecimal=,\r\niDigits=2\r\n"},
      {"a new key after the section's last line", "[intl]\nsDecimal=.\n\n[windows]\nBeep=yes\n",
       "intl", "iDigits", "3", "[intl]\nsDecimal=.\niDigits=3\n\n[windows]\nBeep=yes\n"},
      {"a key of an empty section", "[intl]\n[windows]\n", "intl", "iDigits", "3",
       "[intl]\niDigits=3\n[windows]\n"},
      {"a new section at the end", "[windows]\r\nBeep=yes", "intl", "sDecimal", ",",
       "[windows]\r\nBeep=yes\r\n[intl]\r\nsDecimal=,\r\n"},
      {"an empty file", "", "intl", "sDecimal", ",", "[intl]\r\nsDecimal=,\r\n"},
      {"names in any case, with blanks", "[INTL]\nSDECIMAL=.\n", " intl ", " sDecimal ", ",",
       "[INTL]\nsDecimal=,\n"},
      {"only the first section of the name", "[intl]\na=1\n[windows]\n[intl]\nb=2\n", "intl", "b",
       "3", "[intl]\na=1\nb=3\n[windows]\n[intl]\nb=2\n"},
      {"an empty value", "[intl]\nsDecimal=.\n", "intl", "sDecimal", "", "[intl]\nsDecimal=\n"},
      {"a key removed, every definition",
       "[intl]\nsDecimal=.\niDigits=2\nsdecimal=x\n[w]\nsDecimal=y\n", "intl", "sDecimal", nullptr,
       "[intl]\niDigits=2\n[w]\nsDecimal=y\n"},
      {"an absent key removed", "[intl]\na=1\n", "intl", "b", nullptr, "[intl]\na=1\n"},
      {"a section removed, every one of the name", "[intl]\na=1\n;c\n[windows]\nb=2\n[Intl]\nc=3\n",
       "intl", nullptr, nullptr, "[windows]\nb=2\n"},
      {"a last line's lone carriage return", "[intl]\na=1\r", "intl", "b", "2",
       "[intl]\na=1\nb=2\n"},
  };
  for (const auto& c : kCases) {
    Write(c.before);
    win16::SetWinIniPath(path_.c_str());
    EXPECT_EQ(WriteProfileString(c.section, c.key, c.value), TRUE) << c.what;
    EXPECT_EQ(Contents(), c.after) << c.what;
    if (c.key != nullptr) {
      char buffer[16];
      GetProfileString(c.section, c.key, "<none>", buffer, sizeof buffer);
      EXPECT_STREQ(buffer, c.value != nullptr ? c.value : "<none>") << c.what << ": read back";
    }
  }
}

// A name or value that would not stay one line of its section is refused, and nothing is
// written; so is a write without a WIN.INI, or over something at its path that is no file.
TEST_F(Win16Profile, RefusedWritesLeaveTheFileAsItWas) {
  const struct {
    const char* what;
    const char* section;
    const char* key;
    const char* value;
  } kCases[] = {
      {"no section", nullptr, "a", "1"},
      {"an empty section name", " ", "a", "1"},
      {"a section name with ]", "in]tl", "a", "1"},
      {"a section name with a line break", "intl\n[x", "a", "1"},
      {"an empty key", "intl", "  ", "1"},
      {"a key with =", "intl", "a=b", "1"},
      {"a key that reads as a header", "intl", "[a]", "1"},
      {"a key that reads as a comment", "intl", ";a", "1"},
      {"a key with a line break", "intl", "a\rb", "1"},
      {"a value with a line break", "intl", "a", "1\n[windows]"},
  };
  const char* kBefore = "[intl]\na=0\n";
  Write(kBefore);
  for (const auto& c : kCases) {
    EXPECT_EQ(WriteProfileString(c.section, c.key, c.value), FALSE) << c.what;
    EXPECT_EQ(Contents(), kBefore) << c.what;
  }
  EXPECT_EQ(GetProfileInt("intl", "a", 7), 0);
  win16::SetWinIniPath(nullptr);
  EXPECT_EQ(WriteProfileString("intl", "a", "1"), FALSE) << "no WIN.INI";
  const std::string folder = path_ + ".d";
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  win16::SetWinIniPath(folder.c_str());
  EXPECT_EQ(WriteProfileString("intl", "a", "1"), FALSE) << "a folder at the path";
  EXPECT_EQ(GetProfileInt("intl", "a", 7), 7) << "a folder reads as no file";
  ::rmdir(folder.c_str());
}

// A write goes to the file as it is on disk, so that a change another process made, and that
// this program has not seen yet, is kept.
TEST_F(Win16Profile, AWriteKeepsAnOutsideChangeNotYetSeen) {
  Write("[intl]\nsDecimal=.\n");
  EXPECT_EQ(Decimal(), ".");
  Write("[intl]\nsDecimal=.\nsThousand=;\n");
  ASSERT_EQ(WriteProfileString("intl", "iDigits", "3"), TRUE);
  EXPECT_EQ(Contents(), "[intl]\nsDecimal=.\nsThousand=;\niDigits=3\n");
  char buffer[8];
  GetProfileString("intl", "sThousand", "?", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, ";");
}

// The file replaced by another process in each way an editor or an installer replaces it, and
// then written again in place: the platform follows the file the path names throughout, and
// each change is seen from the first message retrieved after the watcher learned of it.
TEST_F(Win16Profile, AFileReplacedOrMadeAgainIsStillFollowed) {
  const struct {
    const char* what;
    void (*replace)(Win16Profile&, const std::string& contents);
  } kCases[] = {
      {"rewritten in place", [](Win16Profile& t, const std::string& c) { t.Write(c); }},
      {"a new file renamed over it",
       [](Win16Profile& t, const std::string& c) { t.ReplaceByRename(c, AnHourAgo()); }},
      {"removed and made again",
       [](Win16Profile& t, const std::string& c) {
         ASSERT_EQ(std::remove(t.path_.c_str()), 0);
         t.Write(c);
       }},
  };
  for (const auto& c : kCases) {
    Write("[intl]\nsDecimal=.\n");
    win16::SetWinIniPath(path_.c_str());
    EXPECT_EQ(Decimal(), ".") << c.what;
    uint64_t before = win16::WinIniNews();
    c.replace(*this, "[intl]\nsDecimal=,\n");
    Learned(before);
    EXPECT_EQ(Decimal(), ".") << c.what << ": no message retrieved yet";
    ASSERT_TRUE(PeekAtPosted(PM_REMOVE));
    EXPECT_EQ(Decimal(), ",") << c.what;
    before = win16::WinIniNews();
    Write("[intl]\nsDecimal=;\n");
    Learned(before);
    ASSERT_TRUE(PeekAtPosted(PM_REMOVE));
    EXPECT_EQ(Decimal(), ";") << c.what << ": and the file written in place after it";
  }
}

// The layer's own writes are seen by the very next read and are no news for the watcher, so
// that the messages after them owe the file no look: for a key replaced, added and removed, a
// section removed, and a file the write makes.
TEST_F(Win16Profile, OwnWritesAreSeenAtOnceAndAreNoNews) {
  const struct {
    const char* what;
    const char* key;
    const char* value;
    const char* expected;
  } kCases[] = {
      {"a value replaced", "sDecimal", ",", ","},
      {"a longer value", "sDecimal", "::", "::"},
      {"a new key", "sThousand", "'", "::"},
      {"a key removed", "sDecimal", nullptr, "?"},
      {"the section removed", nullptr, nullptr, "?"},
      {"the section made again", "sDecimal", ";", ";"},
  };
  for (const bool present : {true, false}) {
    std::remove(path_.c_str());
    if (present) Write("[intl]\nsDecimal=.\n");
    win16::SetWinIniPath(path_.c_str());
    EXPECT_EQ(Decimal(), present ? "." : "?");
    // A write first takes what the watcher has not taken yet: the file's making above, which
    // a loaded machine may leave queued. Taken now, it is not counted against the cases below.
    ASSERT_EQ(WriteProfileString("no such section", nullptr, nullptr), TRUE);
    for (const auto& c : kCases) {
      const uint64_t before = win16::WinIniNews();
      ASSERT_EQ(WriteProfileString("intl", c.key, c.value), TRUE) << c.what;
      EXPECT_EQ(Decimal(), c.expected) << c.what << ": the very next read";
      EXPECT_EQ(win16::WinIniNews(), before) << c.what << ": the write is no news";
    }
    EXPECT_EQ(Contents(), "[intl]\r\nsDecimal=;\r\n") << "a section made in an emptied file";
    // And a change by another process after them is news again.
    const uint64_t before = win16::WinIniNews();
    Write("[intl]\nsDecimal=/\n");
    Learned(before);
    ASSERT_TRUE(PeekAtPosted(PM_REMOVE));
    EXPECT_EQ(Decimal(), "/") << (present ? "a file that was there" : "a file the layer made");
  }
}

// A WIN.INI reached through a link cannot be watched (the link may be pointed elsewhere without
// a word to any watch), so every retrieved message compares the file's stamp: a change is seen
// from the next message, with nothing to wait for.
TEST_F(Win16Profile, ALinkedFileIsComparedAtEveryRetrievedMessage) {
  const std::string target = path_ + ".target";
  {
    std::ofstream out(target, std::ios::binary);
    out << "[intl]\nsDecimal=.\n";
  }
  std::remove(path_.c_str());
  ASSERT_EQ(::symlink(target.c_str(), path_.c_str()), 0);
  win16::SetWinIniPath(path_.c_str());
  EXPECT_EQ(Decimal(), ".");
  {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << "[intl]\nsDecimal=,\n";
  }
  EXPECT_EQ(Decimal(), ".") << "before any message the copy stands";
  ASSERT_TRUE(PeekAtPosted(PM_REMOVE));
  EXPECT_EQ(Decimal(), ",");
  std::remove(target.c_str());
}

}  // namespace
