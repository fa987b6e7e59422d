// The word from the system that lets a retrieved message's check of WIN.INI skip the stat:
// what happens to the file, or beside it, and whether the watch tells of it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "profile_watch.h"

namespace {

// Runs a ProfileWatch against real files in a temporary folder that is new for each test. A round
// puts the starting state on disk, starts a watch, makes one change and then asks MayHaveChanged
// and lost what came of it. The order matters, since the starting files must be in place before
// the watch begins.
class ProfileWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string templ = ::testing::TempDir() + "w16_watch_XXXXXX";
    // mkdtemp writes the name it chose over the X's, so it needs a writable string, and folder_
    // can be taken from templ only afterwards.
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    folder_ = templ + "/";
  }
  void TearDown() override {
    // rmdir removes only an empty folder, so a file name that a new test creates has to be added
    // to this list.
    for (const char* name : {"win.ini", "win.ini.new", "other.ini"}) {
      std::remove((folder_ + name).c_str());
    }
    ::rmdir(folder_.c_str());
  }

 public:
  // For the cases' actions, which see the fixture from outside.
  void Put(const std::string& name, const std::string& contents) {
    std::ofstream out(folder_ + name, std::ios::binary | std::ios::trunc);
    out << contents;
  }
  std::string Path(const std::string& name = "win.ini") const { return folder_ + name; }

 protected:
  std::string folder_;
};

TEST_F(ProfileWatchTest, TellsOfWhatConcernsTheFileAndOfNothingElse) {
  enum class Start { Present, Absent };
  const struct {
    const char* what;
    Start start;
    // A plain function pointer, so the lambdas can capture nothing and get the fixture as their
    // argument.
    void (*happen)(ProfileWatchTest&);
    bool tells;
    bool lost;
  } kCases[] = {
      {"nothing", Start::Present, [](ProfileWatchTest&) {}, false, false},
      {"a rewrite in place", Start::Present,
       [](ProfileWatchTest& t) { t.Put("win.ini", "[intl]\nsDecimal=,\n"); }, true, false},
      {"new times", Start::Present,
       [](ProfileWatchTest& t) {
         // A null times argument sets both times to now and leaves the contents alone; the watch
         // must tell of that too.
         ASSERT_EQ(::utimensat(AT_FDCWD, t.Path().c_str(), nullptr, 0), 0);
       },
       true, false},
      {"another file in the folder", Start::Present,
       [](ProfileWatchTest& t) { t.Put("other.ini", "[intl]\n"); }, false, false},
      {"a new file renamed over it", Start::Present,
       [](ProfileWatchTest& t) {
         // The new file is complete before the rename puts it in place of the watched one, which
         // is then lost as well as changed.
         t.Put("win.ini.new", "[intl]\nsDecimal=,\n");
         ASSERT_EQ(std::rename(t.Path("win.ini.new").c_str(), t.Path().c_str()), 0);
       },
       true, true},
      {"the file removed", Start::Present,
       [](ProfileWatchTest& t) { ASSERT_EQ(std::remove(t.Path().c_str()), 0); }, true, true},
      {"the file appearing", Start::Absent,
       [](ProfileWatchTest& t) { t.Put("win.ini", "[intl]\n"); }, true, false},
      {"another file appearing", Start::Absent,
       [](ProfileWatchTest& t) { t.Put("other.ini", "[intl]\n"); }, false, false},
  };
  for (const auto& c : kCases) {
    // The folder is shared by all rounds, so leftovers go first; otherwise "another file
    // appearing" would only rewrite an existing other.ini.
    std::remove(Path().c_str());
    std::remove(Path("other.ini").c_str());
    if (c.start == Start::Present) Put("win.ini", "[intl]\nsDecimal=.\n");
    win16::ProfileWatch watch;
    ASSERT_TRUE(watch.Watch(Path())) << c.what;
    c.happen(*this);
    EXPECT_EQ(watch.MayHaveChanged(), c.tells) << c.what;
    EXPECT_EQ(watch.lost(), c.lost) << c.what;
    EXPECT_FALSE(watch.MayHaveChanged()) << c.what << ": told once";
  }
}

TEST_F(ProfileWatchTest, ALinkOrAMissingFolderIsNotWatched) {
  Put("win.ini", "[intl]\n");
  // The link borrows the name other.ini, which TearDown already removes.
  ASSERT_EQ(::symlink(Path().c_str(), Path("other.ini").c_str()), 0);
  win16::ProfileWatch watch;
  EXPECT_FALSE(watch.Watch(Path("other.ini"))) << "a link may be pointed elsewhere unseen";
  EXPECT_FALSE(watch.active());
  EXPECT_TRUE(watch.MayHaveChanged()) << "an inactive watch leaves every check to the stamp";
  EXPECT_FALSE(watch.Watch(folder_ + "no such folder/win.ini"));
}

}  // namespace
