// The watcher that tells a retrieved message, by a count, whether WIN.INI may have changed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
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

// What happens to the file, or beside it, and whether the watch tells of it: the count moves
// for what concerns the file and for nothing else, and after a file replaced or made again the
// watch goes on following the file the path names.
TEST_F(ProfileWatchTest, TellsOfWhatConcernsTheFileAndOfNothingElse) {
  enum class Start { Present, Absent };
  const struct {
    const char* what;
    Start start;
    void (*happen)(ProfileWatchTest&);
    bool tells;
  } kCases[] = {
      {"nothing", Start::Present, [](ProfileWatchTest&) {}, false},
      {"a rewrite in place", Start::Present,
       [](ProfileWatchTest& t) { t.Put("win.ini", "[intl]\nsDecimal=,\n"); }, true},
      {"new times", Start::Present,
       [](ProfileWatchTest& t) {
         ASSERT_EQ(::utimensat(AT_FDCWD, t.Path().c_str(), nullptr, 0), 0);
       },
       true},
      {"another file in the folder", Start::Present,
       [](ProfileWatchTest& t) { t.Put("other.ini", "[intl]\n"); }, false},
      {"a new file renamed over it", Start::Present,
       [](ProfileWatchTest& t) {
         t.Put("win.ini.new", "[intl]\nsDecimal=,\n");
         ASSERT_EQ(std::rename(t.Path("win.ini.new").c_str(), t.Path().c_str()), 0);
       },
       true},
      {"the file removed", Start::Present,
       [](ProfileWatchTest& t) { ASSERT_EQ(std::remove(t.Path().c_str()), 0); }, true},
      {"the file removed and made again", Start::Present,
       [](ProfileWatchTest& t) {
         ASSERT_EQ(std::remove(t.Path().c_str()), 0);
         t.Put("win.ini", "[intl]\n");
       },
       true},
      {"the file renamed away", Start::Present,
       [](ProfileWatchTest& t) {
         ASSERT_EQ(std::rename(t.Path().c_str(), t.Path("other.ini").c_str()), 0);
       },
       true},
      {"the file appearing", Start::Absent,
       [](ProfileWatchTest& t) { t.Put("win.ini", "[intl]\n"); }, true},
      {"another file appearing", Start::Absent,
       [](ProfileWatchTest& t) { t.Put("other.ini", "[intl]\n"); }, false},
  };
  for (const auto& c : kCases) {
    std::remove(Path().c_str());
    std::remove(Path("other.ini").c_str());
    if (c.start == Start::Present) Put("win.ini", "[intl]\nsDecimal=.\n");
    std::atomic<uint64_t> news{0};
    win16::ProfileWatch watch(&news);
    ASSERT_TRUE(watch.Follow(Path())) << c.what;
    c.happen(*this);
    watch.TakeQueued();
    EXPECT_EQ(news.load() != 0, c.tells) << c.what;
    const uint64_t told = news.load();
    watch.TakeQueued();
    EXPECT_EQ(news.load(), told) << c.what << ": told once";
    // Whatever the path names now is followed: a write into it is news.
    Put("win.ini", "[intl]\nsDecimal=;\n");
    watch.TakeQueued();
    EXPECT_NE(news.load(), told) << c.what << ": the file at the path written afterwards";
    bool lost = true;
    EXPECT_TRUE(watch.Follow(Path(), &lost)) << c.what;
    EXPECT_FALSE(lost) << c.what;
  }
}

// The thread learns of a change by itself: a wait for the count, bounded, ends once it moved.
TEST_F(ProfileWatchTest, TheThreadLearnsOfAChangeWithoutBeingAsked) {
  Put("win.ini", "[intl]\nsDecimal=.\n");
  std::atomic<uint64_t> news{0};
  win16::ProfileWatch watch(&news);
  ASSERT_TRUE(watch.Follow(Path()));
  EXPECT_FALSE(watch.WaitForNews(0, std::chrono::milliseconds(0))) << "nothing happened yet";
  Put("win.ini", "[intl]\nsDecimal=,\n");
  EXPECT_TRUE(watch.WaitForNews(0, std::chrono::seconds(10)));
}

// The layer's own write is no news, whether the file was there or the write made it; a write
// by another process right after it is.
TEST_F(ProfileWatchTest, AnOwnWriteIsNoNewsAndWhatFollowsItIs) {
  for (const bool present : {true, false}) {
    std::remove(Path().c_str());
    if (present) Put("win.ini", "[intl]\nsDecimal=.\n");
    std::atomic<uint64_t> news{0};
    win16::ProfileWatch watch(&news);
    ASSERT_TRUE(watch.Follow(Path()));
    watch.BeginOwnWrite();
    Put("win.ini", "[intl]\nsDecimal=,\n");
    watch.EndOwnWrite();
    watch.TakeQueued();
    EXPECT_EQ(news.load(), 0u) << (present ? "a rewrite" : "a file made");
    Put("win.ini", "[intl]\nsDecimal=;\n");
    watch.TakeQueued();
    EXPECT_NE(news.load(), 0u) << (present ? "a rewrite" : "a file made") << ", then another's";
  }
}

TEST_F(ProfileWatchTest, ALinkOrAMissingFolderIsNotFollowed) {
  Put("win.ini", "[intl]\n");
  ASSERT_EQ(::symlink(Path().c_str(), Path("other.ini").c_str()), 0);
  std::atomic<uint64_t> news{0};
  win16::ProfileWatch watch(&news);
  EXPECT_FALSE(watch.Follow(Path("other.ini"))) << "a link may be pointed elsewhere unseen";
  EXPECT_FALSE(watch.Follow(folder_ + "no such folder/win.ini"));
  EXPECT_TRUE(watch.Follow(Path())) << "the file itself";
}

}  // namespace
