// A plain top-level window of the tests' own class to draw into, and the pixel checks.
#pragma once

#include <gtest/gtest.h>

#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/paint.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace display_test {

// Messages the window received, for painting tests.
struct Seen {
  int paints = 0;
  int erases = 0;
  bool validateOnPaint = true;
};

inline Seen& Received() {
  static Seen seen;
  return seen;
}

inline LRESULT TestProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_PAINT) {
    ++Received().paints;
    if (!Received().validateOnPaint) return 0;
  }
  if (msg == WM_ERASEBKGND) ++Received().erases;
  return DefWindowProc(hwnd, msg, wp, lp);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    win16::ResetForTest();
    Received() = Seen{};
    WNDCLASS wc{};
    wc.lpfnWndProc = TestProc;
    wc.lpszClassName = "DisplayTest";
    wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClass(&wc);
    top_ = CreateWindow("DisplayTest", "", WS_VISIBLE, 0, 0, 64, 48, 0, 0, 0, 0);
    ASSERT_NE(top_, 0);
  }
  void TearDown() override {
    DestroyWindow(top_);
    UnregisterClass("DisplayTest", 0);
    win16::ResetForTest();
  }

  // The surface pixel at a client point of the window, as COLORREF.
  static COLORREF At(HWND hwnd, int x, int y) {
    const win16::Picture p = win16::CaptureWindow(hwnd);
    return win16::ColorOfPixel(p.at(x, y));
  }

  HWND top_ = 0;
};

}  // namespace display_test
