// Painting: the whole picture comes from the display runtime on WM_PAINT, through BeginPaint,
// or straight into a device context handed over in the word parameter, which leaves the
// update region alone; the background is never erased.
#include <gtest/gtest.h>

#include "koreal_fixture.h"
#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/messages.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace koreal_test {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kButtonFace = 0xC0C0C0;

class Painting : public AmountTest {
 protected:
  HWND Hwnd() { return host_->ControlHwnd(amount_); }

  // Paints the whole window white through a context of its own, outside any painting.
  void Whiten() {
    const HDC hdc = GetDC(Hwnd());
    const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    RECT client{};
    GetClientRect(Hwnd(), &client);
    FillRect(hdc, &client, white);
    DeleteObject(white);
    ReleaseDC(Hwnd(), hdc);
  }

  // How many pixels of the window show the colour.
  int Count(uint32_t colour) {
    const win16::Picture p = win16::CaptureWindow(Hwnd());
    int n = 0;
    for (uint32_t pixel : p.pixels) n += pixel == colour ? 1 : 0;
    return n;
  }

  // Handles what is queued, the paint messages among them.
  void Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) DispatchMessage(&m);
  }
};

TEST_F(Painting, APaintMessageDrawsTheWholeControl) {
  Pump();
  Whiten();
  ASSERT_EQ(Count(kButtonFace), 0);
  InvalidateRect(Hwnd(), nullptr, TRUE);
  UpdateWindow(Hwnd());
  EXPECT_EQ(Count(kWhite), 0) << "nothing of the white left";
  EXPECT_GT(Count(kButtonFace), 120 * 24 / 2);
  RECT update{};
  EXPECT_FALSE(GetUpdateRect(Hwnd(), &update, FALSE)) << "BeginPaint validated the window";
}

TEST_F(Painting, AContextInTheWordParameterIsDrawnIntoAndTheUpdateRegionStays) {
  Pump();
  Whiten();
  const RECT invalid{10, 4, 40, 12};
  InvalidateRect(Hwnd(), &invalid, FALSE);
  const HDC hdc = GetDC(Hwnd());
  EXPECT_EQ(host_->Send(amount_, WM_PAINT, hdc, 0), 0);
  ReleaseDC(Hwnd(), hdc);
  EXPECT_EQ(Count(kWhite), 0) << "the whole control was drawn into the context";
  RECT update{};
  ASSERT_TRUE(GetUpdateRect(Hwnd(), &update, FALSE));
  EXPECT_EQ(update.left, invalid.left);
  EXPECT_EQ(update.top, invalid.top);
  EXPECT_EQ(update.right, invalid.right);
  EXPECT_EQ(update.bottom, invalid.bottom);
}

TEST_F(Painting, EraseBackgroundAnswersZeroAndDrawsNothing) {
  Pump();
  Whiten();
  const HDC hdc = GetDC(Hwnd());
  EXPECT_EQ(host_->Send(amount_, WM_ERASEBKGND, hdc, 0), 0);
  ReleaseDC(Hwnd(), hdc);
  EXPECT_EQ(Count(kWhite), 120 * 24);
}

}  // namespace
}  // namespace koreal_test
