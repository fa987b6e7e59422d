// WIN.INI reads with Windows' rules, as a table of file contents, questions and answers.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "win16/kernel.h"
#include "win16_test.h"

namespace {

class Win16Profile : public Win16Test {
 protected:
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
  void Write(const std::string& contents) {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out << contents;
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

TEST_F(Win16Profile, NoFileGivesTheDefaults) {
  char buffer[8];
  EXPECT_EQ(GetProfileString("intl", "sDecimal", ".", buffer, sizeof buffer), 1);
  EXPECT_STREQ(buffer, ".");
  EXPECT_EQ(GetProfileInt("intl", "iDigits", 2), 2);
  win16::SetWinIniPath(nullptr);
  EXPECT_EQ(GetProfileInt("intl", "iDigits", 3), 3);
}

TEST_F(Win16Profile, ARewriteTakesEffectAtTheNextRead) {
  char buffer[8];
  Write("[intl]\nsDecimal=.\n");
  GetProfileString("intl", "sDecimal", "?", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, ".");
  Write("[intl]\nsDecimal=,\n");  // same size, same second
  GetProfileString("intl", "sDecimal", "?", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, ",");
  std::remove(path_.c_str());
  GetProfileString("intl", "sDecimal", "?", buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "?");
}

}  // namespace
