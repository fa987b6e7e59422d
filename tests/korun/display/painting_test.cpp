// Invalidation and painting: what WM_PAINT and WM_ERASEBKGND a window gets, and when.
#include "display_test.h"

namespace {

using display_test::Received;
using display_test::WindowTest;

// Most tests here first settle the window with PaintAll(), then invalidate, and read from the
// shared Received() counters what Pump() delivered.
class Win16DisplayPainting : public WindowTest {
 protected:
  // Handles whatever is queued, as a message loop does, without moving the clock far.
  void Pump() {
    MSG msg;
    // A window that stays invalid is offered WM_PAINT again and again, so the loop gives up after
    // 100 messages instead of hanging.
    for (int guard = 0; guard < 100 && PeekMessage(&msg, 0, 0, 0, PM_REMOVE); ++guard) {
      DispatchMessage(&msg);
    }
  }
  void PaintAll() {
    Pump();
    // Reset after pumping, so paints still due from window creation are not counted against the
    // test.
    Received() = display_test::Seen{};
  }
};

TEST_F(Win16DisplayPainting, AnInvalidatedWindowGetsOnePaintWhenTheQueueIsEmpty) {
  PaintAll();
  InvalidateRect(top_, nullptr, FALSE);
  InvalidateRect(top_, nullptr, FALSE);
  Pump();
  EXPECT_EQ(Received().paints, 1);
  EXPECT_EQ(Received().erases, 0) << "no erase was asked for";
  RECT r;
  EXPECT_FALSE(GetUpdateRect(top_, &r, FALSE));
}

TEST_F(Win16DisplayPainting, EraseIsSentOnlyWhenAnInvalidationAskedForIt) {
  PaintAll();
  InvalidateRect(top_, nullptr, TRUE);
  Pump();
  EXPECT_EQ(Received().paints, 1);
  EXPECT_EQ(Received().erases, 1);
}

// Two separate rectangles merge into their bounding box: left min(2, 10) = 2, top min(3, 1) = 1,
// right max(5, 12) = 12, bottom max(6, 4) = 6.
TEST_F(Win16DisplayPainting, TheUpdateRectangleBoundsWhatWasInvalidated) {
  PaintAll();
  const RECT a{2, 3, 5, 6};
  const RECT b{10, 1, 12, 4};
  InvalidateRect(top_, &a, FALSE);
  InvalidateRect(top_, &b, FALSE);
  RECT r;
  ASSERT_TRUE(GetUpdateRect(top_, &r, FALSE));
  EXPECT_EQ(r.left, 2);
  EXPECT_EQ(r.top, 1);
  EXPECT_EQ(r.right, 12);
  EXPECT_EQ(r.bottom, 6);
  ValidateRect(top_, nullptr);
  EXPECT_FALSE(GetUpdateRect(top_, &r, FALSE));
  Pump();
  EXPECT_EQ(Received().paints, 0) << "a validated window is not painted";
}

TEST_F(Win16DisplayPainting, APaintContextDrawsOnlyInTheUpdateRectangle) {
  PaintAll();
  const RECT part{0, 0, 8, 8};
  InvalidateRect(top_, &part, FALSE);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(top_, &ps);
  RECT all{0, 0, 64, 48};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &all, red);
  DeleteObject(red);
  EndPaint(top_, &ps);
  // Right and bottom edges are exclusive, so with an update of 0 to 8 pixel 7 is the last one
  // filled and pixel 8 keeps its white.
  EXPECT_EQ(At(top_, 7, 7), RGB(255, 0, 0));
  EXPECT_EQ(At(top_, 8, 8), RGB(255, 255, 255));
  EXPECT_EQ(ps.rcPaint.right, 8);
}

TEST_F(Win16DisplayPainting, ParentsPaintBeforeTheChildrenTheyCover) {
  HWND child = CreateWindow("DisplayTest", "", WS_CHILD | WS_VISIBLE, 4, 4, 10, 10, top_, 0, 0, 0);
  PaintAll();
  InvalidateRect(top_, nullptr, TRUE);
  RECT r;
  EXPECT_TRUE(GetUpdateRect(child, &r, FALSE)) << "the child is covered, so it paints too";
  // Messages are taken one at a time because Pump() would hide their order. The parent's must be
  // dispatched before the next peek, or its update would still be pending.
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_PAINT);
  EXPECT_EQ(msg.hwnd, top_);
  DispatchMessage(&msg);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_PAINT);
  EXPECT_EQ(msg.hwnd, child);
  DispatchMessage(&msg);
  DestroyWindow(child);
}

TEST_F(Win16DisplayPainting, UpdateWindowPaintsAtOnceAndOnlyWhenDue) {
  PaintAll();
  UpdateWindow(top_);
  EXPECT_EQ(Received().paints, 0);
  InvalidateRect(top_, nullptr, FALSE);
  // No Pump() follows, so the count of one can only come from UpdateWindow itself.
  UpdateWindow(top_);
  EXPECT_EQ(Received().paints, 1);
}

TEST_F(Win16DisplayPainting, AWindowThatDiesTakesItsUpdateWithIt) {
  HWND child = CreateWindow("DisplayTest", "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, top_, 0, 0, 0);
  PaintAll();
  InvalidateRect(child, nullptr, FALSE);
  DestroyWindow(child);
  Pump();
  EXPECT_EQ(Received().paints, 0);
}

}  // namespace
