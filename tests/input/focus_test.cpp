// The keyboard focus: one window, told when it comes and goes, never a disabled one.
#include "input_test_support.h"

namespace inputtest {
namespace {

class Focus : public InputTest {
 protected:
  void SetUp() override {
    InputTest::SetUp();
    top = Top();
    a = Child(top, 0, 0, 50, 20);
    b = Child(top, 60, 0, 50, 20);
    Call(a, "a");
    Call(b, "b");
  }
  HWND top = 0, a = 0, b = 0;
};

TEST_F(Focus, MovingTheFocusTellsTheOldWindowFirstThenTheNewOne) {
  EXPECT_EQ(SetFocus(a), 0);
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), b);
  EXPECT_EQ(Recorded(), "a WM_SETFOCUS other=0\na WM_KILLFOCUS other=b\nb WM_SETFOCUS other=a\n");
}

TEST_F(Focus, GivingTheFocusToItsOwnerSendsNothing) {
  SetFocus(a);
  TheDesk().seen.clear();
  EXPECT_EQ(SetFocus(a), a);
  EXPECT_EQ(Recorded(), "");
}

TEST_F(Focus, ADisabledWindowDoesNotTakeTheFocus) {
  SetFocus(a);
  EnableWindow(b, FALSE);
  TheDesk().seen.clear();
  EXPECT_EQ(SetFocus(b), 0);
  EXPECT_EQ(GetFocus(), a);
  EXPECT_EQ(Recorded(), "");
}

TEST_F(Focus, AWindowThatIsNoneDoesNotTakeTheFocus) {
  SetFocus(a);
  EXPECT_EQ(SetFocus(0x7FF0), 0);
  EXPECT_EQ(GetFocus(), a);
}

TEST_F(Focus, TakingTheFocusAwayTellsTheOwner) {
  SetFocus(a);
  EXPECT_EQ(SetFocus(0), a);
  EXPECT_EQ(GetFocus(), 0);
  EXPECT_EQ(Recorded(), "a WM_SETFOCUS other=0\na WM_KILLFOCUS other=0\n");
}

TEST_F(Focus, AWindowLosingTheFocusMayPassItOnElsewhere) {
  SetFocus(a);
  TheDesk().react = [this](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
    if (hwnd == a && msg == WM_KILLFOCUS) SetFocus(top);
    return 0;
  };
  TheDesk().seen.clear();
  EXPECT_EQ(SetFocus(b), a);
  EXPECT_EQ(GetFocus(), top);
  EXPECT_EQ(Recorded(),
            "a WM_KILLFOCUS other=b\nb WM_KILLFOCUS other=top\ntop WM_SETFOCUS other=b\n");
}

// A new window may get the handle of one destroyed: it must not inherit the focus.
TEST_F(Focus, ADestroyedFocusWindowLeavesNoFocusToItsHandlesNextOwner) {
  SetFocus(b);
  DestroyWindow(b);
  HWND reborn = Child(top, 60, 0, 50, 20);
  ASSERT_EQ(reborn, b) << "the handle was not reused; the case does not arise";
  EXPECT_EQ(GetFocus(), 0);
}

TEST_F(Focus, ADestroyedCaptureWindowLeavesNoCaptureToItsHandlesNextOwner) {
  SetCapture(b);
  DestroyWindow(b);
  HWND reborn = Child(top, 60, 0, 50, 20);
  ASSERT_EQ(reborn, b) << "the handle was not reused; the case does not arise";
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(Focus, AWindowForgottenByTheLayerKeepsNoFocus) {
  SetFocus(a);
  win16::ForgetInputWindow(a);
  EXPECT_EQ(GetFocus(), 0);
}

}  // namespace
}  // namespace inputtest
