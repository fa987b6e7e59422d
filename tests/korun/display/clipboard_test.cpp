// The clipboard: text blocks in and out, only while open, freed when emptied.
#include <cstring>

#include "display_test.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"

namespace {

using display_test::WindowTest;

// Passes global memory blocks through the clipboard and checks who owns them, by handle and by
// live block count. SetClipboardData hands the block over while the clipboard is open; replacing
// or emptying then frees it. TearDown clears the clipboard before the base class destroys the
// window, so no block reaches the next test.
class Win16DisplayClipboard : public WindowTest {
 protected:
  void TearDown() override {
    win16::ClearClipboard();
    WindowTest::TearDown();
  }
  static HGLOBAL TextBlock(const char* text) {
    // One byte more than strlen, for the terminating zero that strcpy writes as well.
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(strlen(text) + 1));
    strcpy(static_cast<char*>(MapSL(GlobalLock(h))), text);
    GlobalUnlock(h);
    return h;
  }
};

TEST_F(Win16DisplayClipboard, TextGoesInAndComesBackOut) {
  ASSERT_TRUE(OpenClipboard(top_));
  EXPECT_FALSE(OpenClipboard(top_)) << "it is open once at a time";
  EXPECT_TRUE(EmptyClipboard());
  HGLOBAL h = TextBlock("12.50");
  EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
  EXPECT_TRUE(CloseClipboard());
  EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
  EXPECT_EQ(GetClipboardData(CF_TEXT), 0) << "reading needs the clipboard open";
  ASSERT_TRUE(OpenClipboard(top_));
  HGLOBAL got = GetClipboardData(CF_TEXT);
  // The very handle that went in comes back, not a copy, so the test unlocks it but does not free
  // it.
  ASSERT_EQ(got, h);
  EXPECT_STREQ(static_cast<const char*>(MapSL(GlobalLock(got))), "12.50");
  GlobalUnlock(got);
  CloseClipboard();
}

TEST_F(Win16DisplayClipboard, EmptyingFreesTheBlocksItHolds) {
  const int32_t before = win16::LiveCount("global blocks");
  OpenClipboard(top_);
  SetClipboardData(CF_TEXT, TextBlock("a"));
  SetClipboardData(CF_TEXT, TextBlock("b"));  // replaces and frees the first
  EXPECT_EQ(win16::LiveCount("global blocks"), before + 1);
  EmptyClipboard();
  EXPECT_EQ(win16::LiveCount("global blocks"), before);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  CloseClipboard();
}

TEST_F(Win16DisplayClipboard, NothingIsSetWhileClosed) {
  HGLOBAL h = TextBlock("x");
  EXPECT_EQ(SetClipboardData(CF_TEXT, h), 0);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
  // The refused block still belongs to the caller.
  GlobalFree(h);
}

}  // namespace
