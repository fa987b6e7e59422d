// The system's STATIC and BUTTON window classes: what a push button tells its parent for each
// way of pressing it, its dialog codes and state, and the colours a static window asks its
// parent for and draws with.
#include <vector>

#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/input.h"
#include "win16/paint.h"
#include "win16/user.h"
#include "win16_test.h"

namespace {

// The two vectors carry what ParentProc saw to the test, while brush goes the other way: a test
// sets it to make the parent answer, and zero leaves the question to DefWindowProc.
struct Heard {
  std::vector<WPARAM> clicks;  // the ids of BN_CLICKED
  std::vector<WORD> colourKinds;
  HBRUSH brush = 0;  // the answer to WM_CTLCOLOR
};
// ParentProc is a plain function that can't reach the fixture, so SetUp points this at heard_
// before the parent exists. ParentProc doesn't check it for null, so it must stay set until the
// parent is destroyed.
Heard* gHeard = nullptr;

// Both messages are unpacked the 16-bit way: the high word of lp holds the notification code or
// the colour kind, and wp holds the control's id or the device context.
LRESULT ParentProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_COMMAND && HIWORD(static_cast<DWORD>(lp)) == BN_CLICKED) {
    gHeard->clicks.push_back(wp);
    return 0;
  }
  if (msg == WM_CTLCOLOR) {
    gHeard->colourKinds.push_back(HIWORD(static_cast<DWORD>(lp)));
    if (gHeard->brush != 0) {
      SetTextColor(static_cast<HDC>(wp), 0x0000FF);
      return gHeard->brush;
    }
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

class SystemClasses : public Win16Test {
 protected:
  void SetUp() override {
    Win16Test::SetUp();
    gHeard = &heard_;
    WNDCLASS wc{};
    wc.lpfnWndProc = ParentProc;
    wc.lpszClassName = "ParentOfControls";
    ASSERT_TRUE(RegisterClass(&wc));
    parent_ = CreateWindow("ParentOfControls", "", WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, 0);
    ASSERT_NE(parent_, 0);
  }
  // The order matters: the windows go before their class, and the brush goes before the base
  // TearDown, which reports every object still alive.
  void TearDown() override {
    DestroyWindow(parent_);
    UnregisterClass("ParentOfControls", 0);
    if (heard_.brush != 0) DeleteObject(heard_.brush);
    gHeard = nullptr;
    Win16Test::TearDown();
  }
  // The id 7 is what the click test expects back. Mouse positions count from the button's own
  // corner, so x from 0 to 79 and y from 0 to 23 lie over it.
  HWND Button(DWORD style = BS_PUSHBUTTON) {
    return CreateWindow("BUTTON", "OK", WS_CHILD | WS_VISIBLE | style, 10, 10, 80, 24, parent_, 7,
                        0, 0);
  }

  HWND parent_ = 0;
  Heard heard_;
};

// Going through WORD keeps a negative x from spilling into y: At(-20, 5) packs as 0x0005FFEC.
LPARAM At(SHORT x, SHORT y) {
  return MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y));
}

struct PressCase {
  const char* name;
  std::vector<std::pair<UINT, LPARAM>> messages;  // to the button, in order
  size_t clicks;
};

TEST_F(SystemClasses, APushButtonTellsItsParentOfAPressReleasedOverIt) {
  const UINT down = WM_LBUTTONDOWN, up = WM_LBUTTONUP, move = WM_MOUSEMOVE;
  const PressCase cases[] = {
      {"pressed and released over it", {{down, At(5, 5)}, {up, At(6, 6)}}, 1},
      {"released away from it", {{down, At(5, 5)}, {move, At(150, 5)}, {up, At(150, 5)}}, 0},
      {"dragged away and back",
       {{down, At(5, 5)}, {move, At(-20, 5)}, {move, At(40, 10)}, {up, At(40, 10)}},
       1},
      {"a release without a press", {{up, At(5, 5)}}, 0},
  };
  for (const PressCase& c : cases) {
    // A new button for each case keeps a press or capture of one case out of the next.
    HWND b = Button();
    heard_.clicks.clear();
    for (const auto& [msg, lp] : c.messages) SendMessage(b, msg, 0, lp);
    EXPECT_EQ(heard_.clicks.size(), c.clicks) << c.name;
    if (c.clicks > 0) {
      EXPECT_EQ(heard_.clicks[0], 7u) << c.name << ": the button's id";
    }
    // Only the pushed bit is tested, because the button may still hold the focus after a press.
    EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << c.name << ": up again";
    EXPECT_EQ(GetCapture(), 0) << c.name << ": the mouse is free again";
    DestroyWindow(b);
  }
}

TEST_F(SystemClasses, APushButtonIsDrawnPressedWhileTheMouseHoldsItOverIt) {
  HWND b = Button();
  SendMessage(b, WM_LBUTTONDOWN, 0, At(5, 5));
  EXPECT_EQ(GetFocus(), b) << "a press takes the focus";
  EXPECT_EQ(GetCapture(), b);
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
  // The button is 80 wide, so x = 120 is outside it. The press is still held, and only the pushed
  // bit goes.
  SendMessage(b, WM_MOUSEMOVE, MK_LBUTTON, At(120, 5));
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0), BST_FOCUS) << "away from it, drawn up";
  SendMessage(b, WM_LBUTTONUP, 0, At(120, 5));
  DestroyWindow(b);
}

TEST_F(SystemClasses, TheSpaceBarPressesAButtonAndALostFocusCancelsThePress) {
  HWND b = Button();
  SetFocus(b);
  SendMessage(b, WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(SendMessage(b, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  SendMessage(b, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(heard_.clicks.size(), 1u);
  SendMessage(b, WM_KEYDOWN, VK_SPACE, 0);
  // The focus leaves between key down and key up, so the second release must add nothing to the
  // one click already counted.
  SetFocus(parent_);
  SendMessage(b, WM_KEYUP, VK_SPACE, 0);
  EXPECT_EQ(heard_.clicks.size(), 1u) << "the press the focus left is no click";
  DestroyWindow(b);
}

TEST_F(SystemClasses, TheDefaultStyleShowsInTheDialogCode) {
  HWND b = Button();
  EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
  SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  EXPECT_EQ(SendMessage(b, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  // The low four bits of the style hold the button's kind, so BM_SETSTYLE must have changed the
  // stored style as well as the dialog code.
  EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & 0x0F, static_cast<LONG>(BS_DEFPUSHBUTTON));
  DestroyWindow(b);
  HWND d = Button(BS_DEFPUSHBUTTON);
  EXPECT_EQ(SendMessage(d, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
  DestroyWindow(d);
}

TEST_F(SystemClasses, AStaticWindowDrawsInTheColoursItsParentGives) {
  // Colours have red in the lowest byte, so 0x00FFFF is yellow and the 0x0000FF set by ParentProc
  // is red. TearDown deletes the brush.
  heard_.brush = CreateSolidBrush(0x00FFFF);
  HWND s = CreateWindow("STATIC", "Amount", WS_CHILD | WS_VISIBLE | SS_LEFT, 10, 40, 100, 20,
                        parent_, 8, 0, 0);
  ASSERT_NE(s, 0);
  EXPECT_EQ(SendMessage(s, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  UpdateWindow(s);
  // Comparing the whole vector also demands that the parent was asked exactly once.
  EXPECT_EQ(heard_.colourKinds, std::vector<WORD>{CTLCOLOR_STATIC});
  win16::Picture p = win16::CaptureWindow(s);
  ASSERT_EQ(p.width, 100);
  int yellow = 0, red = 0;
  for (uint32_t px : p.pixels) {
    yellow += px == win16::PixelOfColor(0x00FFFF);
    red += px == win16::PixelOfColor(0x0000FF);
  }
  // More than 1000 of the 2000 pixels must be yellow, which leaves room for the text.
  EXPECT_GT(yellow, 100 * 20 / 2) << "the parent's brush";
  EXPECT_GT(red, 10) << "the text colour the parent set";
  DestroyWindow(s);
}

TEST_F(SystemClasses, WithoutAnAnswerTheSystemsColoursAreUsed) {
  HWND s =
      CreateWindow("STATIC", "Amount", WS_CHILD | WS_VISIBLE, 10, 40, 100, 20, parent_, 8, 0, 0);
  HWND b = Button();
  UpdateWindow(s);
  UpdateWindow(b);
  win16::Picture ps = win16::CaptureWindow(s);
  // The last pixel of the 100 by 20 window, far from the start of the text, shows plain
  // background.
  EXPECT_EQ(ps.at(99, 19), win16::PixelOfColor(GetSysColor(COLOR_WINDOW)));
  win16::Picture pb = win16::CaptureWindow(b);
  EXPECT_EQ(pb.at(40, 12), win16::PixelOfColor(GetSysColor(COLOR_BTNFACE)));
  // Row 0 is the button's top edge, where the frame is drawn, while (40, 12) above is its middle.
  EXPECT_EQ(pb.at(40, 0), win16::PixelOfColor(GetSysColor(COLOR_WINDOWFRAME)));
  DestroyWindow(b);
  DestroyWindow(s);
}

}  // namespace
