// The keyboard focus: one window, told when it comes and goes, never a disabled one.
#include <vector>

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

// Code run by a focus message may move the focus again: a window that takes it back while it
// hears of its loss, a program's LostFocus or GotFocus procedure that sends it elsewhere. Every
// window still hears of its gains and losses in turn, a loss only after the gain before it.
TEST_F(Focus, AChangeMadeWhileAFocusMessageIsHandledLeavesEveryWindowToldInTurn) {
  struct Reaction {
    char window;  // a, b or c
    UINT msg;
    char target;  // a, b, c, or 0 for no window
  };
  const struct {
    const char* name;
    std::vector<Reaction> reactions;  // each one happens once, at the first such message
    const char* expected;
    char focus;
  } cases[] = {
      {"a takes it back while it hears of its loss",
       {{'a', WM_KILLFOCUS, 'a'}},
       "a WM_KILLFOCUS other=b\na WM_SETFOCUS other=a\n",
       'a'},
      {"a passes it on to c while it hears of its loss",
       {{'a', WM_KILLFOCUS, 'c'}},
       "a WM_KILLFOCUS other=b\nc WM_SETFOCUS other=a\n",
       'c'},
      {"a gives it to b itself while it hears of its loss",
       {{'a', WM_KILLFOCUS, 'b'}},
       "a WM_KILLFOCUS other=b\nb WM_SETFOCUS other=a\n",
       'b'},
      {"a takes it from every window while it hears of its loss",
       {{'a', WM_KILLFOCUS, '0'}},
       "a WM_KILLFOCUS other=b\n",
       '0'},
      {"b passes it on to c while it hears of its gain",
       {{'b', WM_SETFOCUS, 'c'}},
       "a WM_KILLFOCUS other=b\nb WM_SETFOCUS other=a\nb WM_KILLFOCUS other=c\n"
       "c WM_SETFOCUS other=b\n",
       'c'},
      {"b gives it back to a while it hears of its gain",
       {{'b', WM_SETFOCUS, 'a'}},
       "a WM_KILLFOCUS other=b\nb WM_SETFOCUS other=a\nb WM_KILLFOCUS other=a\n"
       "a WM_SETFOCUS other=b\n",
       'a'},
      {"b takes it again while it hears of its gain",
       {{'b', WM_SETFOCUS, 'b'}},
       "a WM_KILLFOCUS other=b\nb WM_SETFOCUS other=a\n",
       'b'},
      {"a passes it on to c, which sends it on to b while it hears of its gain",
       {{'a', WM_KILLFOCUS, 'c'}, {'c', WM_SETFOCUS, 'b'}},
       "a WM_KILLFOCUS other=b\nc WM_SETFOCUS other=a\nc WM_KILLFOCUS other=b\n"
       "b WM_SETFOCUS other=c\n",
       'b'},
      {"b passes it on to c while it hears of its gain, and takes it back when it hears of that "
       "loss",
       {{'b', WM_SETFOCUS, 'c'}, {'b', WM_KILLFOCUS, 'b'}},
       "a WM_KILLFOCUS other=b\nb WM_SETFOCUS other=a\nb WM_KILLFOCUS other=c\n"
       "b WM_SETFOCUS other=b\n",
       'b'},
  };
  const HWND c = Child(top, 0, 30, 50, 20);
  Call(c, "c");
  const auto window = [&](char name) -> HWND {
    return name == 'a' ? a : name == 'b' ? b : name == 'c' ? c : 0;
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    SetFocus(a);
    std::vector<bool> done(k.reactions.size(), false);
    TheDesk().react = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
      for (size_t i = 0; i < k.reactions.size(); ++i) {
        const Reaction& r = k.reactions[i];
        if (done[i] || window(r.window) != hwnd || r.msg != msg) continue;
        done[i] = true;
        SetFocus(window(r.target));
        break;
      }
      return 0;
    };
    TheDesk().seen.clear();
    EXPECT_EQ(SetFocus(b), a);
    TheDesk().react = nullptr;
    EXPECT_EQ(Recorded(), k.expected);
    EXPECT_EQ(GetFocus(), window(k.focus));
    SetFocus(0);
  }
}

// A new window may get the handle of one destroyed: it must not inherit the focus.
TEST_F(Focus, ADestroyedFocusWindowLeavesNoFocusToItsHandlesNextOwner) {
  SetFocus(b);
  DestroyWindow(b);
  HWND reborn = Child(top, 60, 0, 50, 20);
  ASSERT_EQ(reborn, b) << "the handle was not reused; the case does not arise";
  EXPECT_EQ(GetFocus(), 0);
  TheDesk().seen.clear();
  EXPECT_EQ(SetFocus(reborn), 0);
  EXPECT_EQ(Recorded(), "b WM_SETFOCUS other=0\n") << "the new window hears of its gain";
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
