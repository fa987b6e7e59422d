// Drawing primitives land where Windows puts them, in the colours asked for, clipped to the
// window, and leave no object behind.
#include <functional>
#include <string>

#include "display_test.h"
#include "win16/live_objects.h"

namespace {

using display_test::WindowTest;

// Draws through Win16 device contexts into test windows and reads pixels back, singly with At or
// from a whole captured picture. A table runs one drawing case per row on a whitened window; the
// later tests cover clipping to parent and screen, a context kept while its window changes, object
// counts and system colours. Pens, brushes and contexts are given back by the test that made them.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

struct Probe {
  int x, y;
  COLORREF expected;
};

// The probes pair pixels inside a shape with pixels just outside it, where an error of one shows.
struct DrawCase {
  const char* name;
  std::function<void(HDC)> draw;
  std::vector<Probe> probes;
};

class Win16DisplayDrawing : public WindowTest {};

TEST_F(Win16DisplayDrawing, PrimitivesColourThePixelsWindowsWould) {
  const DrawCase cases[] = {
      {"FillRect fills its rectangle, right and bottom excluded",
       [](HDC dc) {
         HBRUSH b = CreateSolidBrush(kRed);
         RECT r{2, 3, 10, 8};
         FillRect(dc, &r, b);
         DeleteObject(b);
       },
       {{2, 3, kRed}, {9, 7, kRed}, {10, 7, kWhite}, {9, 8, kWhite}, {1, 3, kWhite}}},
      {"Rectangle outlines in the pen and fills in the brush",
       [](HDC dc) {
         HPEN p = CreatePen(PS_SOLID, 1, kBlue);
         HBRUSH b = CreateSolidBrush(kRed);
         HGDIOBJ op = SelectObject(dc, p);
         HGDIOBJ ob = SelectObject(dc, b);
         // Right and bottom are excluded, so the outline's last pixel is 13,11 and 14,8 stays
         // white.
         Rectangle(dc, 4, 4, 14, 12);
         // The old pen and brush go back into the context first, since GDI objects must not be
         // deleted while selected.
         SelectObject(dc, op);
         SelectObject(dc, ob);
         DeleteObject(p);
         DeleteObject(b);
       },
       {{4, 4, kBlue}, {13, 11, kBlue}, {8, 4, kBlue}, {8, 8, kRed}, {14, 8, kWhite}}},
      {"LineTo draws up to its end point, not on it",
       [](HDC dc) {
         HPEN p = CreatePen(PS_SOLID, 1, kRed);
         HGDIOBJ op = SelectObject(dc, p);
         MoveTo(dc, 1, 1);
         LineTo(dc, 6, 1);
         SelectObject(dc, op);
         DeleteObject(p);
       },
       {{1, 1, kRed}, {5, 1, kRed}, {6, 1, kWhite}}},
      {"RoundRect leaves its corners and outlines its sides",
       [](HDC dc) {
         HPEN p = CreatePen(PS_SOLID, 1, kBlue);
         HBRUSH b = CreateSolidBrush(kRed);
         HGDIOBJ op = SelectObject(dc, p);
         HGDIOBJ ob = SelectObject(dc, b);
         // The corner ellipse is 10 by 10, so the arc takes up 5 pixels of each side: 0,0 lies
         // outside it, while 10,0 is on the straight top edge.
         RoundRect(dc, 0, 0, 20, 20, 10, 10);
         SelectObject(dc, op);
         SelectObject(dc, ob);
         DeleteObject(p);
         DeleteObject(b);
       },
       {{0, 0, kWhite}, {19, 19, kWhite}, {10, 0, kBlue}, {0, 10, kBlue}, {10, 10, kRed}}},
      {"SetPixel colours one pixel",
       [](HDC dc) { SetPixel(dc, 7, 9, kBlue); },
       {{7, 9, kBlue}, {8, 9, kWhite}, {7, 10, kWhite}}},
      {"InvertRect inverts",
       [](HDC dc) {
         RECT r{0, 0, 4, 4};
         InvertRect(dc, &r);
       },
       {{0, 0, RGB(0, 0, 0)}, {3, 3, RGB(0, 0, 0)}, {4, 4, kWhite}}},
      {"PatBlt with PATINVERT XORs the brush colour",
       [](HDC dc) {
         HBRUSH b = CreateSolidBrush(kRed);
         HGDIOBJ ob = SelectObject(dc, b);
         // White 255,255,255 XOR red 255,0,0 leaves 0,255,255.
         PatBlt(dc, 0, 0, 5, 5, PATINVERT);
         SelectObject(dc, ob);
         DeleteObject(b);
       },
       {{0, 0, RGB(0, 255, 255)}, {5, 5, kWhite}}},
      {"PatBlt with DSTINVERT twice gives the picture back",
       [](HDC dc) {
         // A red pixel among white ones makes sure the second inversion restores different
         // colours.
         SetPixel(dc, 2, 2, kRed);
         PatBlt(dc, 0, 0, 5, 5, DSTINVERT);
         PatBlt(dc, 0, 0, 5, 5, DSTINVERT);
       },
       {{2, 2, kRed}, {1, 1, kWhite}}},
  };
  for (const DrawCase& c : cases) {
    HDC dc = GetDC(top_);
    HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RECT all{0, 0, 64, 48};
    // Each row starts from white, so nothing drawn by the row before can satisfy or spoil a probe.
    FillRect(dc, &all, white);
    c.draw(dc);
    ReleaseDC(top_, dc);
    for (const Probe& p : c.probes) {
      EXPECT_EQ(At(top_, p.x, p.y), p.expected) << c.name << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(Win16DisplayDrawing, AChildDrawsAtItsPlaceAndOnlyInsideItsParent) {
  // The child hangs over the right edge of its parent's client area.
  HWND child =
      CreateWindow("DisplayTest", "", WS_CHILD | WS_VISIBLE, 50, 10, 30, 10, top_, 0, 0, 0);
  ASSERT_NE(child, 0);
  HDC dc = GetDC(child);
  HBRUSH red = CreateSolidBrush(kRed);
  // In parent coordinates the child spans x 50 to 79 and y 10 to 19, and this rectangle reaches
  // beyond it on every side. The parent ends at x 63, so 63,19 is the last red pixel.
  RECT r{-5, -5, 40, 20};  // more than the whole child
  FillRect(dc, &r, red);
  DeleteObject(red);
  ReleaseDC(child, dc);
  EXPECT_EQ(At(top_, 50, 10), kRed);
  EXPECT_EQ(At(top_, 63, 19), kRed);
  EXPECT_EQ(At(top_, 49, 10), kWhite) << "left of the child";
  EXPECT_EQ(At(top_, 50, 9), kWhite) << "above the child";
  EXPECT_EQ(At(top_, 50, 20), kWhite) << "below the child";
  EXPECT_EQ(At(child, 0, 0), kRed) << "the child's own picture starts at its corner";
  DestroyWindow(child);
}

TEST_F(Win16DisplayDrawing, AWindowLargerThanTheScreenDrawsAndShowsOnlyTheScreensPart) {
  // 32767 is the largest signed 16-bit coordinate; the captured picture must be cut to the 640 by
  // 480 screen, with 639,479 as its last pixel.
  HWND huge = CreateWindow("DisplayTest", "", WS_VISIBLE, 0, 0, 32767, 32767, 0, 0, 0, 0);
  ASSERT_NE(huge, 0);
  HDC dc = GetDC(huge);
  HBRUSH red = CreateSolidBrush(kRed);
  RECT all{0, 0, 32767, 32767};
  FillRect(dc, &all, red);
  SetPixel(dc, 30000, 30000, kBlue);  // off the screen: nowhere to go
  const COLORREF offScreen = GetPixel(dc, 30000, 30000);
  DeleteObject(red);
  ReleaseDC(huge, dc);
  const win16::Picture p = win16::CaptureWindow(huge);
  EXPECT_EQ(p.width, 640) << "the screen's width";
  EXPECT_EQ(p.height, 480) << "the screen's height";
  EXPECT_EQ(win16::ColorOfPixel(p.at(639, 479)), kRed);
  EXPECT_EQ(offScreen, 0xFFFFFFFFu) << "no pixel off the screen";
  DestroyWindow(huge);
}

// A context keeps drawing where its window is now, whatever happened to the window or its
// parent between two calls with it.
TEST_F(Win16DisplayDrawing, AContextKeptAcrossChangesDrawsWhereTheWindowIsNow) {
  HWND child = CreateWindow("DisplayTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 8, 8, top_, 0, 0, 0);
  ASSERT_NE(child, 0);
  // This one context is kept for the whole test; fetching it anew after each change would hide a
  // stale position or clip.
  const HDC dc = GetDC(child);
  SetPixel(dc, 0, 0, kRed);
  ASSERT_EQ(At(top_, 10, 10), kRed);
  // The rows build on each other: "shown again" needs the hide before it, and the last row first
  // grows the parent back to 64 by 48.
  const struct {
    const char* what;
    std::function<void()> change;
    int topX, topY;  // where the child's corner is on its parent afterwards
    bool drawn;
  } kCases[] = {
      {"moved", [&] { MoveWindow(child, 30, 20, 8, 8, FALSE); }, 30, 20, true},
      {"hidden", [&] { ShowWindow(child, SW_HIDE); }, 30, 20, false},
      {"shown again", [&] { ShowWindow(child, SW_SHOW); }, 30, 20, true},
      {"its parent shrunk past it", [&] { MoveWindow(top_, 0, 0, 20, 20, FALSE); }, 30, 20, false},
      {"its parent grown back and it moved",
       [&] {
         MoveWindow(top_, 0, 0, 64, 48, FALSE);
         MoveWindow(child, 40, 30, 8, 8, FALSE);
       },
       40, 30, true},
  };
  for (const auto& c : kCases) {
    c.change();
    HBRUSH white = CreateSolidBrush(kWhite);
    RECT all{0, 0, 64, 48};
    const HDC topDc = GetDC(top_);
    // Wipes the blue pixel of the row before, which a later row could otherwise find again.
    FillRect(topDc, &all, white);
    ReleaseDC(top_, topDc);
    DeleteObject(white);
    // Point 1,1 of the child is looked for at topX + 1, topY + 1: after the first move that is
    // 31,21.
    SetPixel(dc, 1, 1, kBlue);
    if (c.drawn) {
      EXPECT_EQ(At(top_, c.topX + 1, c.topY + 1), kBlue) << c.what;
    } else {
      const win16::Picture p = win16::CaptureWindow(top_);
      int blue = 0;
      // Counts blue over the whole picture, since a stray pixel could land anywhere, such as at
      // the child's former place.
      for (uint32_t pixel : p.pixels) blue += win16::ColorOfPixel(pixel) == kBlue ? 1 : 0;
      EXPECT_EQ(blue, 0) << c.what << ": nothing of the child drawn";
    }
  }
  ReleaseDC(child, dc);
  DestroyWindow(child);
}

TEST_F(Win16DisplayDrawing, AHiddenChildDrawsNothing) {
  // WS_VISIBLE is left out, so drawing through the child's context must not reach the parent's
  // picture.
  HWND child = CreateWindow("DisplayTest", "", WS_CHILD, 0, 0, 10, 10, top_, 0, 0, 0);
  HDC dc = GetDC(child);
  SetPixel(dc, 1, 1, kRed);
  ReleaseDC(child, dc);
  EXPECT_EQ(At(top_, 1, 1), kWhite);
  DestroyWindow(child);
}

TEST_F(Win16DisplayDrawing, ObjectsAndContextsAreCountedUntilFreed) {
  const char* kinds[] = {"pens", "brushes", "bitmaps", "device contexts"};
  int32_t before[4];
  // Counts are compared with the values at the start, so objects that already live do not matter.
  for (int i = 0; i < 4; ++i) before[i] = win16::LiveCount(kinds[i]);
  HPEN pen = CreatePen(PS_SOLID, 1, kRed);
  HBRUSH brush = CreateSolidBrush(kRed);
  // CreateBitmap takes rows padded to 16 bits: eight pixels fill one byte and the second is
  // padding.
  const BYTE bits[2] = {0xAA, 0x00};
  HBITMAP bitmap = CreateBitmap(8, 1, 1, 1, bits);
  HDC dc = GetDC(top_);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(win16::LiveCount(kinds[i]), before[i] + 1) << kinds[i];
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_EQ(ReleaseDC(top_, dc), 1);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(win16::LiveCount(kinds[i]), before[i]) << kinds[i];
  EXPECT_FALSE(DeleteObject(pen)) << "a deleted object is gone";
  EXPECT_EQ(ReleaseDC(top_, dc), 0) << "a released context is gone";
  EXPECT_TRUE(DeleteObject(GetStockObject(BLACK_PEN))) << "stock objects ignore deletion";
  HDC again = GetDC(top_);
  EXPECT_NE(SelectObject(again, GetStockObject(BLACK_PEN)), 0) << "and still select";
  ReleaseDC(top_, again);
}

TEST_F(Win16DisplayDrawing, SystemColoursHaveTheWindows31Defaults) {
  const struct {
    INT index;
    COLORREF color;
  } cases[] = {
      {COLOR_WINDOW, RGB(255, 255, 255)},    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
      {COLOR_WINDOWFRAME, RGB(0, 0, 0)},     {COLOR_BTNFACE, RGB(192, 192, 192)},
      {COLOR_BTNSHADOW, RGB(128, 128, 128)}, {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
      {COLOR_HIGHLIGHT, RGB(0, 0, 128)},     {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
      {COLOR_ACTIVECAPTION, RGB(0, 0, 128)}, {COLOR_BTNTEXT, RGB(0, 0, 0)},
      {COLOR_GRAYTEXT, RGB(128, 128, 128)},  {COLOR_APPWORKSPACE, RGB(255, 255, 255)},
  };
  for (const auto& c : cases) EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;
  // The high bit marks the rest as a system colour index, so this resolves to 128,128,128.
  EXPECT_EQ(win16::PixelOfColor(0x80000000u | COLOR_BTNSHADOW), 0x00808080u);
  // A COLORREF keeps red in its low byte, a pixel keeps blue there: RGB(1, 2, 3) is 0x00030201 and
  // becomes 0x00010203.
  EXPECT_EQ(win16::PixelOfColor(RGB(1, 2, 3)), 0x00010203u);
}

}  // namespace
