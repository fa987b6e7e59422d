// The mouse: messages to the window under the point, or to the capture window, each after
// WM_SETCURSOR; double clicks only for the classes that ask for them.
#include "input_test_support.h"

namespace inputtest {
namespace {

using win16::MouseButton;

// The windows are not made in SetUp: each test calls Make, which lets it choose the class of the
// children. Until then the three handles are 0.
class Mouse : public InputTest {
 protected:
  // top (200 by 100) holds a at (10, 10) and b at (100, 10), both 50 by 20.
  void Make(const char* cls = kPlainClass, DWORD bStyle = 0) {
    top = Top();
    a = Child(top, 10, 10, 50, 20, cls);
    b = Child(top, 100, 10, 50, 20, cls, bStyle);
    Call(a, "a");
    Call(b, "b");
  }
  // Press and release share one due time, so the order of these two calls is what puts the press
  // first.
  void Press(DWORD due, HWND over, SHORT x, SHORT y, MouseButton btn = MouseButton::Left) {
    MouseAt(timeline, due, btn, true, over, x, y);
    MouseAt(timeline, due, btn, false, over, x, y);
  }
  HWND top = 0, a = 0, b = 0;
};

// The point (15, 12) of top less a's origin (10, 10) gives (5, 2). A move comes ahead of the press
// because the mouse has arrived at a new point; the release at the same point brings no second
// one. The left button's bit is set in its own press, keys=1, and already gone in its release,
// keys=0.
TEST_F(Mouse, APressGoesToTheWindowUnderItInItsClientCoordinates) {
  Make();
  MouseAt(timeline, 0, MouseButton::Left, true, top, 15, 12);
  MouseAt(timeline, 0, MouseButton::Left, false, top, 15, 12);
  Run();
  EXPECT_EQ(Recorded(),
            "a WM_SETCURSOR over=a\na WM_MOUSEMOVE keys=0 x=5 y=2\n"
            "a WM_SETCURSOR over=a\na WM_LBUTTONDOWN keys=1 x=5 y=2\n"
            "a WM_SETCURSOR over=a\na WM_LBUTTONUP keys=0 x=5 y=2\n");
}

TEST_F(Mouse, ShiftAndCtrlTravelInTheWordParameter) {
  Make();
  TypeAt(timeline, 0, "");
  win16::SetKeyDown(VK_SHIFT, true);
  win16::SetKeyDown(VK_CONTROL, true);
  MouseAt(timeline, 0, MouseButton::Right, true, a, 1, 1);
  Run();
  win16::SetKeyDown(VK_SHIFT, false);
  win16::SetKeyDown(VK_CONTROL, false);
  // Shift counts 4 and Ctrl 8, so the move carries 12; the press adds 2 for the right button
  // itself and carries 14.
  EXPECT_EQ(Recorded(false), "a WM_MOUSEMOVE keys=12 x=1 y=1\na WM_RBUTTONDOWN keys=14 x=1 y=1\n");
}

TEST_F(Mouse, ADisabledWindowLetsThePressThroughToItsParent) {
  Make();
  EnableWindow(a, FALSE);
  TheDesk().seen.clear();
  MouseAt(timeline, 0, MouseButton::Left, true, a, 5, 2);
  Run();
  // The parent gets the point in its own coordinates: (5, 2) in a, moved by a's origin (10, 10),
  // is (15, 12) in top.
  EXPECT_EQ(Recorded(false),
            "top WM_MOUSEMOVE keys=0 x=15 y=12\ntop WM_LBUTTONDOWN keys=1 x=15 y=12\n");
}

TEST_F(Mouse, AHiddenWindowLetsThePressThroughToTheWindowBelow) {
  Make();
  HWND over = Child(top, 10, 10, 50, 20);  // on top of a
  Call(over, "over");
  ShowWindow(over, SW_HIDE);
  TheDesk().seen.clear();
  MouseAt(timeline, 0, MouseButton::Left, true, top, 15, 12);
  Run();
  EXPECT_EQ(Recorded(false), "a WM_MOUSEMOVE keys=0 x=5 y=2\na WM_LBUTTONDOWN keys=1 x=5 y=2\n");
}

TEST_F(Mouse, TheCaptureWindowGetsEverythingWithoutSetCursor) {
  Make();
  SetCapture(a);
  MouseAt(timeline, 0, MouseButton::Left, true, b, 5, 2);
  MouseAt(timeline, 0, MouseButton::Left, false, b, 5, 2);
  Run();
  EXPECT_EQ(GetCapture(), a);
  ReleaseCapture();
  EXPECT_EQ(GetCapture(), 0);
  // The point (5, 2) of b is (105, 12) in top, and less a's origin that is (95, 2), well outside
  // a's width of 50. WM_SETCURSOR is not filtered out here, so its absence is part of what is
  // checked.
  EXPECT_EQ(Recorded(),
            "a WM_MOUSEMOVE keys=0 x=95 y=2\na WM_LBUTTONDOWN keys=1 x=95 y=2\n"
            "a WM_LBUTTONUP keys=0 x=95 y=2\n");
}

TEST_F(Mouse, CapturedMessagesMayCarryNegativeCoordinates) {
  Make();
  SetCapture(b);
  MouseAt(timeline, 0, MouseButton::Left, true, a, 0, 0);
  Run();
  // The corner of a lies at (10, 10) in top while b starts at (100, 10), so b sees it 90 pixels to
  // its left, at x=-90.
  EXPECT_EQ(Recorded(), "b WM_MOUSEMOVE keys=0 x=-90 y=0\nb WM_LBUTTONDOWN keys=1 x=-90 y=0\n");
}

TEST_F(Mouse, SetCaptureGivesThePreviousHolder) {
  Make();
  EXPECT_EQ(SetCapture(a), 0);
  EXPECT_EQ(SetCapture(b), a);
  // The window b still exists and nobody has called ReleaseCapture; having the layer forget it
  // must be enough to end its capture.
  win16::ForgetInputWindow(b);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(Mouse, AWindowLeavingTheCursorToTheDefaultShowsItsClassCursor) {
  Make();
  HCURSOR arrow = LoadCursor(0, IDC_ARROW());
  // For b the hook sets the arrow and returns TRUE, so RecordProc never reaches DefWindowProc. For
  // a it returns 0, and the default handling then puts up the class cursor.
  TheDesk().react = [this, arrow](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
    if (msg != WM_SETCURSOR || hwnd != b) return 0;
    SetCursor(arrow);
    return TRUE;
  };
  SetCursor(0);
  win16::InputEvent move{0, win16::InputEvent::Kind::MouseMove};
  move.at = win16::MousePoint{a, POINT{1, 1}};
  timeline.Add(move);
  Run();
  EXPECT_EQ(GetCursor(), classCursor);
  move.at = win16::MousePoint{b, POINT{1, 1}};
  timeline.Add(move);
  Run();
  EXPECT_EQ(GetCursor(), arrow);
}

TEST_F(Mouse, AWindowWithoutAClassCursorShowsItsParentsOrElseTheArrow) {
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "InputTestNoCursor";
  ASSERT_TRUE(RegisterClass(&wc));
  HCURSOR arrow = LoadCursor(0, IDC_ARROW());
  Make();
  HWND bare = CreateWindow("InputTestNoCursor", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, a, 0, 0, 0);
  // At (300, 300) this window lies clear of top, which covers 200 by 100 from the origin, so the
  // mouse really lands on it. It has neither a class cursor nor a parent to ask, which leaves the
  // arrow.
  HWND bareTop = CreateWindow("InputTestNoCursor", "", WS_VISIBLE, 300, 300, 20, 20, 0, 0, 0, 0);
  struct Case {
    HWND over;
    HCURSOR shown;
  } cases[] = {{bare, classCursor}, {bareTop, arrow}, {a, classCursor}};
  for (const Case& c : cases) {
    // Clearing the cursor makes each case set it anew; otherwise the one left by the case before
    // could pass for the right answer.
    SetCursor(0);
    win16::InputEvent move{0, win16::InputEvent::Kind::MouseMove};
    move.at = win16::MousePoint{c.over, POINT{1, 1}};
    timeline.Add(move);
    Run();
    EXPECT_EQ(GetCursor(), c.shown) << "over window " << c.over;
  }
  // These two came from CreateWindow directly, so TearDown does not know them and its count of
  // live windows would fail. They also have to go before their class is unregistered.
  DestroyWindow(bareTop);
  DestroyWindow(bare);
  UnregisterClass("InputTestNoCursor", 0);
}

struct Clicks {
  const char* what;
  UINT classStyle;
  DWORD secondAt;  // ms after the first click
  SHORT dx, dy;    // the second click's distance from the first
  MouseButton button;
  const char* pressMessages;  // the press messages of both clicks
};

void PrintTo(const Clicks& c, std::ostream* os) {
  *os << c.what;
}

class DoubleClicks : public Mouse, public testing::WithParamInterface<Clicks> {};

// The first click comes at 100 ms on (20, 10), the second is shifted from it by the row's time and
// distance. Only presses are collected, so moves and releases do not matter to the comparison.
TEST_P(DoubleClicks, ComeOnlyWhereTheirRuleHolds) {
  const Clicks& c = GetParam();
  Make(c.classStyle == CS_DBLCLKS ? kDoubleClass : kPlainClass);
  Press(100, a, 20, 10, c.button);
  Press(100 + c.secondAt, a, static_cast<SHORT>(20 + c.dx), static_cast<SHORT>(10 + c.dy),
        c.button);
  Run();
  std::string presses;
  for (const Seen& s : TheDesk().seen) {
    if (s.msg == WM_LBUTTONDOWN) presses += "down ";
    if (s.msg == WM_LBUTTONDBLCLK) presses += "double ";
    if (s.msg == WM_RBUTTONDOWN) presses += "rdown ";
    if (s.msg == WM_RBUTTONDBLCLK) presses += "rdouble ";
  }
  EXPECT_EQ(presses, c.pressMessages) << c.what;
}

// Both limits are inclusive: 500 ms and 2 pixels in either direction still make a double click,
// while 501 ms or 3 pixels make two single ones. Without CS_DBLCLKS even two clicks at the same
// time and place stay single, for either button.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleClicks,
    testing::Values(
        Clicks{"quick", CS_DBLCLKS, 0, 0, 0, MouseButton::Left, "down double "},
        Clicks{"at the limit", CS_DBLCLKS, 500, 2, -2, MouseButton::Left, "down double "},
        Clicks{"too slow", CS_DBLCLKS, 501, 0, 0, MouseButton::Left, "down down "},
        Clicks{"too far", CS_DBLCLKS, 0, 3, 0, MouseButton::Left, "down down "},
        Clicks{"right", CS_DBLCLKS, 100, 0, 0, MouseButton::Right, "rdown rdouble "},
        Clicks{"class without", 0, 0, 0, 0, MouseButton::Left, "down down "},
        Clicks{"right, class without", 0, 0, 0, 0, MouseButton::Right, "rdown rdown "}));

// A double click uses up both of its presses. The third press, though just as quick and on the
// same spot, has no earlier one left to pair with and arrives as a plain WM_LBUTTONDOWN.
TEST_F(Mouse, AThirdQuickPressStartsANewClick) {
  Make(kDoubleClass);
  for (int i = 0; i < 3; ++i) Press(0, a, 5, 5);
  Run();
  std::vector<UINT> presses;
  for (const Seen& s : TheDesk().seen) {
    if (s.msg == WM_LBUTTONDOWN || s.msg == WM_LBUTTONDBLCLK) presses.push_back(s.msg);
  }
  EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(Mouse, PressesOnTwoWindowsAreNoDoubleClick) {
  Make(kDoubleClass);
  Press(0, a, 45, 5);
  Press(0, top, 61, 15);  // one pixel right of a, over top itself
  Run();
  EXPECT_EQ(Recorded(false),
            "a WM_MOUSEMOVE keys=0 x=45 y=5\na WM_LBUTTONDOWN keys=1 x=45 y=5\n"
            "a WM_LBUTTONUP keys=0 x=45 y=5\ntop WM_MOUSEMOVE keys=0 x=61 y=15\n"
            "top WM_LBUTTONDOWN keys=1 x=61 y=15\ntop WM_LBUTTONUP keys=0 x=61 y=15\n");
}

// A handler that waits for the release in a loop of its own, as a button that repeats while
// held does: the release arrives inside that loop, at its time.
TEST_F(Mouse, ANestedLoopReceivesTheReleaseAtItsTime) {
  Make();
  DWORD releasedAt = 0;
  DWORD clockThen = 0;
  int polls = 0;
  TheDesk().react = [&](HWND hwnd, UINT msg, WPARAM, LPARAM) -> LRESULT {
    if (hwnd != a || msg != WM_LBUTTONDOWN) return 0;
    // The capture brings the release to this window wherever the mouse is by then, which matters
    // because the loop asks for this window's messages only.
    SetCapture(hwnd);
    MSG m;
    for (;;) {
      ++polls;
      // Nothing else in the loop moves the clock, so it is the empty polls that must carry it on
      // from the press at 100 ms to the release at 1100 ms. Were they to leave it standing, the
      // loop would never end.
      if (!PeekMessage(&m, hwnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) continue;
      releasedAt = m.time;
      clockThen = GetCurrentTime();
      break;
    }
    ReleaseCapture();
    // A nonzero result keeps the press from going on to DefWindowProc once the loop has dealt with
    // it.
    return 1;
  };
  MouseAt(timeline, 100, MouseButton::Left, true, a, 5, 5);
  MouseAt(timeline, 1100, MouseButton::Left, false, a, 5, 5);
  Run();
  EXPECT_EQ(releasedAt, 1100u);
  EXPECT_EQ(clockThen, 1100u);
  // The gap is 1000 ms, so at least 1000 polls means that an empty poll moves the clock by about a
  // millisecond on average and does not jump straight to the release.
  EXPECT_GE(polls, 1000);
}

}  // namespace
}  // namespace inputtest
