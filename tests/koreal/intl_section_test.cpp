// The [intl] section of a WIN.INI rewritten in place: replaced, removed or merged, the other
// sections kept as they were.
#include "locale/intl_section.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using koreal::IntlKeyList;
using koreal::IntlWrite;
using koreal::RewriteIntlSection;

class IntlSection : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string dir = (std::filesystem::temp_directory_path() / "koreal-intl-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's, so it needs the string's own writable
    // buffer, and dir_ can be taken from it only afterwards.
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    dir_ = dir;
    path_ = dir_ + "/win.ini";
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // The temporary stream closes at the end of the statement, so the text has left its buffer
  // before the code under test opens the file. Binary mode keeps line ends and high bytes as
  // given.
  void Write(const std::string& text) { std::ofstream(path_, std::ios::binary) << text; }
  std::string Read() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string dir_;
  std::string path_;
};

// [Intl] and SDECIMAL differ in case from the names the merge looks for, and SDECIMAL has spaces
// around its equals sign, so matching must ignore both. sCountry is in none of the key lists,
// which shows what a merge keeps.
const char kStart[] =
    "[windows]\n"
    "Beep=yes\n"
    "[Intl]\n"
    "sCountry=Suisse\n"
    "SDECIMAL = ,\n"
    "iNegCurr=4\n"
    "[Colors]\n"
    "Window=255 255 255\n";

TEST_F(IntlSection, MergeSetsTheKeysAndKeepsTheSectionsOtherKeys) {
  Write(kStart);
  IntlKeyList keys = {{"sDecimal", "."}, {"iNegCurr", "2"}};
  ASSERT_TRUE(RewriteIntlSection(path_, &keys, IntlWrite::Merge));
  EXPECT_EQ(Read(),
            "[windows]\n"
            "Beep=yes\n"
            "[Intl]\n"
            "sCountry=Suisse\n"
            "sDecimal=.\n"
            "iNegCurr=2\n"
            "[Colors]\n"
            "Window=255 255 255\n");
}

TEST_F(IntlSection, MergeMakesTheSectionWhereThereIsNone) {
  Write("[windows]\nBeep=yes\n");
  IntlKeyList keys = {{"sCurrency", "\x80"}};
  ASSERT_TRUE(RewriteIntlSection(path_, &keys, IntlWrite::Merge));
  EXPECT_EQ(Read(), "[windows]\nBeep=yes\n[intl]\nsCurrency=\x80\n");
}

TEST_F(IntlSection, MergeIntoASectionThatEndsTheFile) {
  Write("[intl]\niDigits=3\n");
  IntlKeyList keys = {{"iDigits", "2"}};
  ASSERT_TRUE(RewriteIntlSection(path_, &keys, IntlWrite::Merge));
  EXPECT_EQ(Read(), "[intl]\niDigits=2\n");
}

// The old place isn't reused: [Intl] stood between [windows] and [Colors], while the new [intl]
// comes last, without sCountry.
TEST_F(IntlSection, ReplaceWritesOnlyTheKeysGiven) {
  Write(kStart);
  IntlKeyList keys = {{"iNegCurr", "8"}};
  ASSERT_TRUE(RewriteIntlSection(path_, &keys, IntlWrite::Replace));
  EXPECT_EQ(Read(),
            "[windows]\n"
            "Beep=yes\n"
            "[Colors]\n"
            "Window=255 255 255\n"
            "[intl]\n"
            "iNegCurr=8\n");
}

TEST_F(IntlSection, ReplacingWithNoKeysRemovesTheSection) {
  Write(kStart);
  ASSERT_TRUE(RewriteIntlSection(path_, nullptr, IntlWrite::Replace));
  EXPECT_EQ(Read(), "[windows]\nBeep=yes\n[Colors]\nWindow=255 255 255\n");
}

TEST_F(IntlSection, AFileThatCannotBeWrittenIsReported) {
  IntlKeyList keys = {{"iDigits", "2"}};
  EXPECT_FALSE(RewriteIntlSection(dir_ + "/no/such/folder/win.ini", &keys, IntlWrite::Merge));
}

TEST_F(IntlSection, ALocaleIsWrittenIntoTheFile) {
  Write("[windows]\nBeep=yes\n[intl]\nsCountry=Schweiz\niNegCurr=4\n");
  std::string error;
  ASSERT_TRUE(koreal::WriteLocaleToWinIni("de-CH", path_, &error)) << error;
  // The old iNegCurr=4 line is taken out and the new keys follow sCountry in list order; an edit
  // in place would have left iNegCurr ahead of sDecimal.
  EXPECT_EQ(Read(),
            "[windows]\nBeep=yes\n[intl]\nsCountry=Schweiz\n"
            "sDecimal=.\nsThousand=\x92\nsCurrency=CHF\niCurrency=2\niNegCurr=2\n"
            "iCurrDigits=2\niDigits=3\n");
}

// The locale has to be resolved before the file is changed, or a bad name would cost the user the
// old section.
TEST_F(IntlSection, AnUnknownLocaleLeavesTheFileAsItWas) {
  Write(kStart);
  std::string error;
  EXPECT_FALSE(koreal::WriteLocaleToWinIni("xx-YY", path_, &error));
  EXPECT_NE(error.find("unknown locale \"xx-YY\""), std::string::npos) << error;
  EXPECT_EQ(Read(), kStart);
}

}  // namespace
