// Where USER and GDI meet the display side: the queue's WM_PAINT, DefWindowProc's painting,
// DeleteObject and GetObject for the display's objects, and what a window's death takes along.
#include <algorithm>
#include <string>
#include <vector>

#include "message_trace.h"
#include "win16/clock.h"
#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/user.h"
#include "win16_test.h"

namespace {

// Drives windows through the USER and GDI calls a program makes and checks what shows outside: the
// messages handed out, update rectangles, return values and live counts. The fixture registers one
// window class whose procedure notes its paint messages in the fixture's list before the default
// handling. Queue tests first drain the paints left by creation, so that what follows comes from
// the change under test. Tests that create windows destroy them at their end, because teardown
// expects the class to unregister, which Windows refuses while a window of it lives.
constexpr HINSTANCE kApp = 0x0400;

// A window procedure is a plain function with no fixture passed to it, so it reaches the running
// test's list through this pointer. Null means nothing is recorded.
std::vector<std::string>* gSeen = nullptr;

// Notes the message before passing it on: DefWindowProc sends WM_ERASEBKGND from within its
// handling of WM_PAINT, so noting afterwards would list the two in reverse.
LRESULT PaintRecorder(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (gSeen != nullptr && (msg == WM_PAINT || msg == WM_ERASEBKGND)) {
    gSeen->push_back(w16test::MessageName(msg));
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

class Win16DisplayHooks : public Win16Test {
 protected:
  void SetUp() override {
    Win16Test::SetUp();
    gSeen = &seen_;
    WNDCLASS wc{};
    wc.lpfnWndProc = PaintRecorder;
    wc.hInstance = kApp;
    wc.lpszClassName = "Painted";
    ASSERT_TRUE(RegisterClass(&wc));
  }
  void TearDown() override {
    // Cleared while the list still exists, so a late message cannot write to a dead fixture.
    gSeen = nullptr;
    EXPECT_TRUE(UnregisterClass("Painted", kApp));
    Win16Test::TearDown();
  }
  std::vector<std::string> seen_;
};

TEST_F(Win16DisplayHooks, InvalidatedWindowGetsOnePaintThroughTheQueue) {
  HWND w = CreateWindow("Painted", "", WS_VISIBLE, 0, 0, 40, 20, 0, 0, kApp, 0);
  ASSERT_NE(w, 0);
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  seen_.clear();
  // TRUE asks for the background to be erased, which is why WM_ERASEBKGND is expected after
  // WM_PAINT.
  InvalidateRect(w, nullptr, TRUE);
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.hwnd, w);
  EXPECT_EQ(msg.message, WM_PAINT);
  DispatchMessage(&msg);  // DefWindowProc paints, and so validates
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0)) << "nothing more to paint, nothing else to come";
  w16test::ExpectSequence(seen_, {"WM_PAINT", "WM_ERASEBKGND"});
  DestroyWindow(w);
}

TEST_F(Win16DisplayHooks, PaintComesAfterPostedMessagesAndBeforeTimers) {
  HWND w = CreateWindow("Painted", "", WS_VISIBLE, 0, 0, 40, 20, 0, 0, kApp, 0);
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  // The three become ready in the reverse of the expected order: the 1 ms timer is overdue once
  // the clock moves 5 ms, then comes the paint, then the posted message. Handing them out by
  // arrival would fail.
  SetTimer(w, 1, 1, 0);
  win16::SetVirtualTime(GetCurrentTime() + 5);
  InvalidateRect(w, nullptr, FALSE);
  PostMessage(w, WM_USER, 0, 0);
  std::vector<std::string> order;
  // Bounded at three because the timer is periodic and could keep an open loop supplied.
  for (int i = 0; i < 3 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++i) {
    order.push_back(w16test::MessageName(msg.message));
    DispatchMessage(&msg);
  }
  w16test::ExpectSequence(order, {"WM_USER", "WM_PAINT", "WM_TIMER"});
  KillTimer(w, 1);
  DestroyWindow(w);
}

// Looks without changing anything: FALSE keeps GetUpdateRect from erasing, and the update region
// stays until something validates it.
bool NeedsPaint(HWND hwnd, RECT* area = nullptr) {
  RECT r{};
  BOOL any = GetUpdateRect(hwnd, &r, FALSE);
  if (area != nullptr) *area = r;
  return any != FALSE;
}

// The ValidateRect calls between steps clear what the last step left, so that a later answer
// speaks of its own change alone.
TEST_F(Win16DisplayHooks, WindowsLeaveWhatTheyChangeToBePainted) {
  HWND form = CreateWindow("Painted", "", WS_VISIBLE, 0, 0, 200, 100, 0, 0, kApp, 0);
  EXPECT_TRUE(NeedsPaint(form)) << "made visible";
  HWND box = CreateWindow("Painted", "", WS_CHILD, 10, 10, 50, 20, form, 0, kApp, 0);
  EXPECT_FALSE(NeedsPaint(box)) << "made hidden";
  ValidateRect(form, nullptr);

  ShowWindow(box, SW_SHOW);
  EXPECT_TRUE(NeedsPaint(box)) << "shown";
  ValidateRect(box, nullptr);

  MoveWindow(box, 30, 10, 50, 20, FALSE);
  EXPECT_FALSE(NeedsPaint(box)) << "moved without repainting";
  EXPECT_FALSE(NeedsPaint(form));

  MoveWindow(box, 40, 10, 50, 20, TRUE);
  EXPECT_TRUE(NeedsPaint(box)) << "moved with repainting";
  RECT uncovered;
  EXPECT_TRUE(NeedsPaint(form, &uncovered)) << "the parent where the box was";
  // Before this move the box spanned x 30 to 80 (30 + 50), so the parent's update rectangle must
  // cover at least that; a larger one passes too.
  EXPECT_LE(uncovered.left, 30);
  EXPECT_GE(uncovered.right, 80);
  ValidateRect(form, nullptr);
  ValidateRect(box, nullptr);

  ShowWindow(box, SW_HIDE);
  EXPECT_TRUE(NeedsPaint(form)) << "hidden: the parent shows through";
  DestroyWindow(form);
}

// The windows the queue paints, in the order it hands out their WM_PAINT.
std::vector<HWND> PaintOrder() {
  std::vector<HWND> order;
  MSG msg;
  // Dispatching is what ends this loop: removing WM_PAINT does not validate the window, so
  // undispatched it would be handed out again.
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_PAINT) order.push_back(msg.hwnd);
    DispatchMessage(&msg);
  }
  return order;
}

// Parents before children, and among windows of one depth by handle, whatever the order they
// were invalidated in; a window validated or destroyed before its turn is not painted, and a
// hidden one waits until it shows.
TEST_F(Win16DisplayHooks, TheQueuePaintsParentsFirstAndForgetsWhatNoLongerNeedsIt) {
  HWND form = CreateWindow("Painted", "", WS_VISIBLE, 0, 0, 200, 100, 0, 0, kApp, 0);
  HWND kids[4];
  for (int i = 0; i < 4; ++i) {
    kids[i] = CreateWindow("Painted", "", WS_CHILD | WS_VISIBLE, static_cast<SHORT>(10 + 40 * i),
                           10, 30, 20, form, 0, kApp, 0);
    ASSERT_NE(kids[i], 0);
  }
  HWND grandchild =
      CreateWindow("Painted", "", WS_CHILD | WS_VISIBLE, 2, 2, 10, 10, kids[0], 0, kApp, 0);
  PaintOrder();
  const auto invalidate = [](HWND w) { InvalidateRect(w, nullptr, FALSE); };
  invalidate(grandchild);
  // Invalidated deepest first and last child first, so painting in order of invalidation would not
  // pass.
  for (int i = 3; i >= 0; --i) invalidate(kids[i]);
  ValidateRect(kids[2], nullptr);
  DestroyWindow(kids[3]);
  std::vector<HWND> kidsLeft = {kids[0], kids[1]};
  // Handles need not rise in order of creation, so the expected order is sorted rather than
  // assumed.
  std::sort(kidsLeft.begin(), kidsLeft.end());
  std::vector<HWND> expected = kidsLeft;
  expected.push_back(grandchild);
  EXPECT_EQ(PaintOrder(), expected);

  ShowWindow(kids[1], SW_HIDE);
  // Hiding the child leaves the form to be painted, which would otherwise appear in the order
  // below.
  ValidateRect(form, nullptr);
  InvalidateRect(kids[1], nullptr, FALSE);
  EXPECT_EQ(PaintOrder(), std::vector<HWND>{}) << "hidden";
  EXPECT_TRUE(NeedsPaint(kids[1])) << "and still to paint";
  ShowWindow(kids[1], SW_SHOW);
  ValidateRect(form, nullptr);
  EXPECT_EQ(PaintOrder(), std::vector<HWND>{kids[1]}) << "shown again";
  DestroyWindow(form);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE)) << "nothing left of the dead windows";
}

TEST_F(Win16DisplayHooks, DeleteObjectAndGetObjectServeTheDisplaysObjects) {
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  // One word per row, since CreateBitmap takes rows padded to 16 bits: two rows of two pixels need
  // two words.
  const WORD bits[2] = {0x8000, 0x4000};
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 1, bits);
  BITMAP bm{};
  EXPECT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<INT>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 2);
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(bitmap));
  // No object is made after the pen's deletion, so its handle cannot have come to stand for a new
  // one.
  EXPECT_FALSE(DeleteObject(pen)) << "already gone";
}

TEST_F(Win16DisplayHooks, DestroyedWindowTakesItsCaretAlong) {
  HWND w = CreateWindow("Painted", "", WS_VISIBLE, 0, 0, 40, 20, 0, 0, kApp, 0);
  // The test never calls DestroyCaret, so the count can fall from 1 to 0 only through the window's
  // destruction.
  CreateCaret(w, 0, 1, 12);
  EXPECT_EQ(win16::LiveCount("caret"), 1);
  DestroyWindow(w);
  EXPECT_EQ(win16::LiveCount("caret"), 0);
}

TEST_F(Win16DisplayHooks, TheDrawCountMovesWithEachDrawingThatReachesASurface) {
  HWND top = CreateWindow("Painted", "", WS_VISIBLE, 0, 0, 40, 20, 0, 0, kApp, 0);
  HWND hidden = CreateWindow("Painted", "", WS_CHILD, 0, 0, 10, 10, top, 0, kApp, 0);
  // Fits inside both windows, 40 by 20 and 10 by 10, so visibility and not clipping by size
  // decides whether the fill counts.
  const RECT r{0, 0, 5, 5};
  const struct {
    const char* what;
    HWND hwnd;
    uint64_t moves;
  } kCases[] = {{"a shown window", top, 1}, {"a hidden child, which shows nothing", hidden, 0}};
  for (const auto& c : kCases) {
    HDC dc = GetDC(c.hwnd);
    // Compared by difference, so earlier drawing does not matter.
    const uint64_t before = win16::DrawCount();
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(win16::DrawCount() - before, c.moves) << c.what;
    ReleaseDC(c.hwnd, dc);
  }
  DestroyWindow(top);
}

}  // namespace
