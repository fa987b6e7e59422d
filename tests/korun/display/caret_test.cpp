// The system caret: hidden at first, nested hiding, blinking on the clock, drawn XOR.
#include "display_test.h"
#include "win16/clock.h"
#include "win16/live_objects.h"

namespace {

using display_test::WindowTest;

// Drives one caret through the Win16 calls and reads it back in two ways: GetCaretState for its
// hide count, blink phase, size and owner, and captured pixels for what is seen. The blink time
// outlasts a caret, so SetUp saves it and TearDown puts it back, after destroying the caret and
// before the base class destroys the window. The blinking tests set the time by hand with
// SetVirtualTime, so they need not wait.
class Win16DisplayCaret : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    blink_ = GetCaretBlinkTime();
  }
  void TearDown() override {
    DestroyCaret();
    SetCaretBlinkTime(blink_);
    WindowTest::TearDown();
  }
  UINT blink_ = 0;
};

TEST_F(Win16DisplayCaret, ShowAndHideNest) {
  CreateCaret(top_, 0, 2, 10);
  EXPECT_EQ(win16::LiveCount("caret"), 1);
  const struct {
    bool show;
    bool visible;
  } steps[] = {
      {true, true},    // the new caret's one hide is undone
      {false, false},  // hidden once
      {false, false},  // twice
      {true, false},   // one show is not enough
      {true, true},    // the second one is
      {true, true},    // a show too many does nothing
      {false, false},
  };
  // The hide count runs 1 at creation, then 0, 1, 2, 1, 0, 0, 1; the caret is visible only at 0,
  // and the extra show must not take it below.
  for (const auto& s : steps) {
    if (s.show) {
      ShowCaret(top_);
    } else {
      HideCaret(top_);
    }
    EXPECT_EQ(win16::GetCaretState().hideCount == 0, s.visible);
  }
  DestroyCaret();
  EXPECT_EQ(win16::LiveCount("caret"), 0);
  EXPECT_EQ(win16::GetCaretState().owner, 0);
}

TEST_F(Win16DisplayCaret, ItBlinksOnTheClockAndShowsAtOnceWhenMoved) {
  win16::SetVirtualTime(1000);
  SetCaretBlinkTime(400);
  CreateCaret(top_, 0, 2, 10);
  ShowCaret(top_);
  const struct {
    DWORD at;
    bool on;
  } times[] = {{1000, true}, {1399, true}, {1400, false}, {1799, false}, {1800, true}};
  for (const auto& t : times) {
    win16::SetVirtualTime(t.at);
    EXPECT_EQ(win16::GetCaretState().on, t.on) << t.at;
  }
  // 1500 lies in the off phase of 1400 to 1799 checked above, so it is the move that turns the
  // caret on.
  win16::SetVirtualTime(1500);
  SetCaretPos(5, 5);
  EXPECT_TRUE(win16::GetCaretState().on);
}

TEST_F(Win16DisplayCaret, ItIsXoredOverThePictureAndNeverIntoTheSurface) {
  win16::SetVirtualTime(0);
  SetCaretBlinkTime(500);
  const uint32_t pixels[4] = {0x00FF0000, 0x00FF0000, 0x00FF0000, 0x00FF0000};
  HBITMAP shape = CreateBitmap(2, 2, 1, 32, pixels);
  struct Case {
    HBITMAP bitmap;
    COLORREF expected;  // over white
  };
  // XOR over white gives the inverse of the caret's colour: the grey caret leaves 255 ^ 128 = 127,
  // and the red bitmap leaves 0, 255, 255.
  const Case cases[] = {{0, RGB(0, 0, 0)}, {1, RGB(127, 127, 127)}, {shape, RGB(0, 255, 255)}};
  for (const Case& c : cases) {
    CreateCaret(top_, c.bitmap, 2, 2);
    SetCaretPos(10, 10);
    ShowCaret(top_);
    EXPECT_EQ(At(top_, 10, 10), c.expected) << c.bitmap;
    EXPECT_EQ(At(top_, 12, 10), RGB(255, 255, 255)) << "beside the caret";
    HDC dc = GetDC(top_);
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(255, 255, 255)) << "the surface itself is untouched";
    ReleaseDC(top_, dc);
    HideCaret(top_);
    EXPECT_EQ(At(top_, 10, 10), RGB(255, 255, 255)) << "a hidden caret shows nothing";
    DestroyCaret();
  }
  DeleteObject(shape);
}

// The bitmap's 5 by 7 overrides the 1 by 1 passed.
TEST_F(Win16DisplayCaret, ABitmapGivesTheCaretItsSize) {
  HBITMAP shape = CreateBitmap(5, 7, 1, 1, nullptr);
  CreateCaret(top_, shape, 1, 1);
  EXPECT_EQ(win16::GetCaretState().width, 5);
  EXPECT_EQ(win16::GetCaretState().height, 7);
  DestroyCaret();
  DeleteObject(shape);
}

TEST_F(Win16DisplayCaret, TheCaretDiesWithItsWindow) {
  HWND child = CreateWindow("DisplayTest", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, top_, 0, 0, 0);
  CreateCaret(child, 0, 1, 1);
  DestroyWindow(child);
  EXPECT_EQ(win16::GetCaretState().owner, 0);
  EXPECT_EQ(win16::LiveCount("caret"), 0);
}

}  // namespace
