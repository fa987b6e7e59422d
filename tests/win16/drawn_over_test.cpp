// Whether a window's pixels may have been drawn over since it looked: drawing elsewhere (in a
// sibling, on another surface, through a paint clip away from it) leaves them standing, drawing
// that reaches it does not, and when more runs of drawing came than are remembered, every
// window counts as drawn over.
#include <functional>

#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/paint.h"
#include "win16/user.h"
#include "win16_test.h"

namespace {

constexpr HINSTANCE kApp = 0x0400;

class Win16DrawnOver : public Win16Test {
 protected:
  void SetUp() override {
    Win16Test::SetUp();
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = kApp;
    wc.lpszClassName = "Drawn";
    ASSERT_TRUE(RegisterClass(&wc));
    form_ = CreateWindow("Drawn", "", WS_VISIBLE, 0, 0, 200, 100, 0, 0, kApp, 0);
    a_ = CreateWindow("Drawn", "", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20, form_, 0, kApp, 0);
    b_ = CreateWindow("Drawn", "", WS_CHILD | WS_VISIBLE, 100, 0, 40, 20, form_, 0, kApp, 0);
    other_ = CreateWindow("Drawn", "", WS_VISIBLE, 300, 300, 50, 50, 0, 0, kApp, 0);
    ASSERT_NE(form_, 0);
    ASSERT_NE(a_, 0);
    ASSERT_NE(b_, 0);
    ASSERT_NE(other_, 0);
    MSG msg;
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  }
  void TearDown() override {
    DestroyWindow(other_);
    DestroyWindow(form_);
    EXPECT_TRUE(UnregisterClass("Drawn", kApp));
    Win16Test::TearDown();
  }
  // A pixel drawn through a window context; the count after it.
  static uint64_t Dot(HWND hwnd, int x, int y) {
    const HDC dc = GetDC(hwnd);
    SetPixel(dc, x, y, RGB(0, 0, 255));
    const uint64_t draws = win16::StampOfDrawing(dc).draws;
    ReleaseDC(hwnd, dc);
    return draws;
  }
  // A rectangle filled through a paint context whose update rectangle is `part` alone.
  static void PaintPart(HWND hwnd, const RECT& part) {
    ValidateRect(hwnd, nullptr);
    InvalidateRect(hwnd, &part, FALSE);
    PAINTSTRUCT ps{};
    const HDC dc = BeginPaint(hwnd, &ps);
    const RECT all{0, 0, 200, 100};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(hwnd, &ps);
  }

 public:  // for the cases' lambdas
  HWND form_ = 0;
  HWND a_ = 0;
  HWND b_ = 0;
  HWND other_ = 0;
};

TEST_F(Win16DrawnOver, OnlyDrawingThatMayReachTheWindowCounts) {
  struct Case {
    const char* what;
    std::function<void(Win16DrawnOver&)> draw;
    bool drawnOver;
  };
  const Case kCases[] = {
      {"nothing", [](Win16DrawnOver&) {}, false},
      {"a sibling beside it", [](Win16DrawnOver& t) { Dot(t.b_, 5, 5); }, false},
      {"another top-level window", [](Win16DrawnOver& t) { Dot(t.other_, 5, 5); }, false},
      {"a paint of part of the parent away from it",
       [](Win16DrawnOver& t) {
         PaintPart(t.form_, RECT{60, 40, 90, 90});
       },
       false},
      {"a paint of part of the parent over it",
       [](Win16DrawnOver& t) {
         PaintPart(t.form_, RECT{30, 10, 90, 90});
       },
       true},
      {"the parent's window context, far from it", [](Win16DrawnOver& t) { Dot(t.form_, 190, 90); },
       true},
      {"the window itself", [](Win16DrawnOver& t) { Dot(t.a_, 1, 1); }, true},
      {"a sibling, then the window", [](Win16DrawnOver& t) { Dot(t.b_, 1, 1), Dot(t.a_, 1, 1); },
       true},
      {"the window, then a sibling", [](Win16DrawnOver& t) { Dot(t.a_, 1, 1), Dot(t.b_, 1, 1); },
       true},
  };
  for (const Case& c : kCases) {
    const uint64_t looked = Dot(a_, 0, 0);
    c.draw(*this);
    EXPECT_EQ(win16::WindowDrawnOverSince(a_, looked), c.drawnOver) << c.what;
  }
}

TEST_F(Win16DrawnOver, MoreRunsOfDrawingThanAreRememberedCountAsDrawnOver) {
  // Each paint of a part of the sibling is a run of its own: a clip unlike the one before. The
  // last 128 runs are remembered, the look's own among them until 128 more came.
  for (const int runs : {127, 128, 129, 400}) {
    const uint64_t looked = Dot(a_, 0, 0);
    for (int i = 0; i < runs; ++i) {
      const int x = i % 40;
      PaintPart(b_, RECT{static_cast<SHORT>(x), 0, static_cast<SHORT>(x + 1), 20});
    }
    EXPECT_EQ(win16::WindowDrawnOverSince(a_, looked), runs > 128) << runs << " runs";
  }
}

TEST_F(Win16DrawnOver, AWindowThatDoesNotShowCountsAsDrawnOver) {
  const uint64_t looked = Dot(a_, 0, 0);
  Dot(b_, 1, 1);
  DestroyWindow(a_);
  EXPECT_TRUE(win16::WindowDrawnOverSince(a_, looked));
}

}  // namespace
