// The fast ways of filling and of drawing text land on exactly the pixels the plain rules give:
// fills of every width and place against a model of the window's pixels, clipped text against
// unclipped text cut to the clip, and contexts of windows drawn in turn while windows move.
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "display_test.h"

namespace {

using display_test::WindowTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kW = 160;
constexpr int kH = 60;

class Win16DisplayExactPixels : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    MoveWindow(top_, 0, 0, kW, kH, FALSE);
    HDC dc = GetDC(top_);
    const RECT all{0, 0, kW, kH};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ReleaseDC(top_, dc);
  }

  std::vector<COLORREF> Pixels(HWND hwnd) const {
    const win16::Picture p = win16::CaptureWindow(hwnd);
    std::vector<COLORREF> out;
    for (uint32_t pixel : p.pixels) out.push_back(win16::ColorOfPixel(pixel));
    return out;
  }
};

// Rectangles from empty to wider than the window, across its edges, through a window context
// and through a paint context whose update rectangle clips them; the model sets each pixel of
// the rectangle that lies in the window and the clip.
TEST_F(Win16DisplayExactPixels, FillsColourExactlyTheirPixelsAtEveryWidth) {
  std::mt19937 random(20240611);
  auto between = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  std::vector<COLORREF> model(static_cast<size_t>(kW) * kH, kWhite);
  for (int round = 0; round < 600; ++round) {
    const COLORREF color = RGB(between(0, 255), between(0, 255), between(0, 255));
    const int width = round % 4 == 0 ? between(0, kW + 20) : between(0, 40);
    const int height = between(0, 12);
    const int left = between(-10, kW);
    const int top = between(-5, kH);
    const RECT r{static_cast<SHORT>(left), static_cast<SHORT>(top),
                 static_cast<SHORT>(left + width), static_cast<SHORT>(top + height)};
    const bool paint = round % 3 == 0;
    RECT clip{0, 0, kW, kH};
    HDC dc;
    PAINTSTRUCT ps{};
    if (paint) {
      clip = RECT{static_cast<SHORT>(between(0, kW / 2)), static_cast<SHORT>(between(0, kH / 2)),
                  static_cast<SHORT>(between(kW / 2, kW)), static_cast<SHORT>(between(kH / 2, kH))};
      ValidateRect(top_, nullptr);
      InvalidateRect(top_, &clip, FALSE);
      dc = BeginPaint(top_, &ps);
      clip = ps.rcPaint;
    } else {
      dc = GetDC(top_);
    }
    if (round % 2 == 0) {
      HBRUSH brush = CreateSolidBrush(color);
      FillRect(dc, &r, brush);
      DeleteObject(brush);
    } else {
      SetBkColor(dc, color);
      ExtTextOut(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
    }
    if (paint) {
      EndPaint(top_, &ps);
    } else {
      ReleaseDC(top_, dc);
    }
    for (int y = std::max<int>(top, clip.top); y < std::min<int>(top + height, clip.bottom); ++y) {
      for (int x = std::max<int>(left, clip.left); x < std::min<int>(left + width, clip.right);
           ++x) {
        model[static_cast<size_t>(y) * kW + x] = color;
      }
    }
    ASSERT_EQ(Pixels(top_), model) << "round " << round << ": " << width << " x " << height
                                   << " at " << left << "," << top << (paint ? ", painted" : "");
  }
}

// A glyph that the clip cuts is drawn stretch by stretch, one that lies inside it whole at once:
// across clips of every place, whatever of the text falls inside the clip is exactly the
// unclipped text there, and nothing falls outside it.
TEST_F(Win16DisplayExactPixels, ClippedTextIsUnclippedTextCutToTheClip) {
  const HWND other = CreateWindow("DisplayTest", "", WS_VISIBLE, 0, 0, kW, kH, 0, 0, 0, 0);
  ASSERT_NE(other, 0);
  const struct {
    const char* text;
    INT height;
    INT weight;
    BYTE italic;
  } kTexts[] = {
      {"$12,347.56", -11, FW_NORMAL, 0},
      {"(1,234.50)", -15, FW_BOLD, 0},
      {"-0.001 WAy", -20, FW_NORMAL, 1},
  };
  std::mt19937 random(7);
  auto between = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const RECT all{0, 0, kW, kH};
  for (const auto& t : kTexts) {
    HFONT font = CreateFont(t.height, 0, 0, 0, t.weight, t.italic, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                            "DejaVu Sans");
    const auto count = static_cast<UINT>(std::strlen(t.text));
    for (int round = 0; round < 120; ++round) {
      const int x = between(-20, kW - 20);
      const int y = between(-15, kH - 5);
      const RECT clip{static_cast<SHORT>(between(-5, kW)), static_cast<SHORT>(between(-5, kH)),
                      static_cast<SHORT>(between(0, kW + 5)),
                      static_cast<SHORT>(between(0, kH + 5))};
      std::vector<COLORREF> drawn[2];
      for (int clipped = 0; clipped < 2; ++clipped) {
        const HWND w = clipped != 0 ? other : top_;
        HDC dc = GetDC(w);
        FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        HGDIOBJ old = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 128));
        ExtTextOut(dc, x, y, clipped != 0 ? ETO_CLIPPED : 0, clipped != 0 ? &clip : nullptr, t.text,
                   count, nullptr);
        SelectObject(dc, old);
        ReleaseDC(w, dc);
        drawn[clipped] = Pixels(w);
      }
      for (int py = 0; py < kH; ++py) {
        for (int px = 0; px < kW; ++px) {
          const bool inside =
              px >= clip.left && px < clip.right && py >= clip.top && py < clip.bottom;
          const size_t at = static_cast<size_t>(py) * kW + px;
          ASSERT_EQ(drawn[1][at], inside ? drawn[0][at] : kWhite)
              << t.text << " at " << x << "," << y << ", pixel " << px << "," << py;
        }
      }
    }
    DeleteObject(font);
  }
  DestroyWindow(other);
}

// Contexts are made for one window and another in turn, while the windows move, and while one
// dies and a new window takes its handle: each context draws where its window is now.
TEST_F(Win16DisplayExactPixels, ContextsOfWindowsDrawnInTurnDrawWhereEachWindowIsNow) {
  HWND a = CreateWindow("DisplayTest", "", WS_CHILD | WS_VISIBLE, 10, 10, 8, 8, top_, 0, 0, 0);
  HWND b = CreateWindow("DisplayTest", "", WS_CHILD | WS_VISIBLE, 40, 10, 8, 8, top_, 0, 0, 0);
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  struct Place {
    int x, y;
  };
  Place at[2] = {{10, 10}, {40, 10}};
  const std::function<void()> kChanges[] = {
      [] {},
      [&] {
        MoveWindow(a, 20, 30, 8, 8, FALSE);
        at[0] = {20, 30};
      },
      [&] {
        MoveWindow(b, 60, 40, 8, 8, FALSE);
        at[1] = {60, 40};
      },
      [&] {
        const HWND dead = a;
        DestroyWindow(a);
        a = CreateWindow("DisplayTest", "", WS_CHILD | WS_VISIBLE, 90, 5, 8, 8, top_, 0, 0, 0);
        ASSERT_EQ(a, dead) << "the new window takes the dead one's handle";
        at[0] = {90, 5};
      },
  };
  for (const auto& change : kChanges) {
    change();
    for (int i = 0; i < 4; ++i) {
      const HWND w = i % 2 == 0 ? a : b;
      const Place p = at[i % 2];
      HDC dc = GetDC(w);
      const COLORREF color = RGB(40 * i, 200, 0);
      SetPixel(dc, i, 1, color);
      ReleaseDC(w, dc);
      EXPECT_EQ(At(top_, p.x + i, p.y + 1), color) << "window " << i % 2 << ", draw " << i;
    }
  }
  DestroyWindow(a);
  DestroyWindow(b);
}

// The advances of a range of characters are the same whatever was measured or drawn before:
// a part of the range, the whole of it, glyphs rendered in between.
TEST_F(Win16DisplayExactPixels, CharacterWidthsAreTheSameOverEveryRangeAndOrder) {
  HFONT font =
      CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  HDC dc = GetDC(top_);
  HGDIOBJ old = SelectObject(dc, font);
  INT part[16] = {};
  ASSERT_TRUE(GetCharWidth(dc, 0x30, 0x3F, part));
  TextOut(dc, 0, 0, "$W.i", 4);
  INT whole[256] = {};
  ASSERT_TRUE(GetCharWidth(dc, 0, 255, whole));
  INT again[256] = {};
  ASSERT_TRUE(GetCharWidth(dc, 0, 255, again));
  INT tail[32] = {};
  ASSERT_TRUE(GetCharWidth(dc, 0xE0, 0xFF, tail));
  for (int ch = 0; ch < 256; ++ch) {
    const char c = static_cast<char>(ch);
    EXPECT_EQ(whole[ch], static_cast<INT>(LOWORD(GetTextExtent(dc, &c, 1)))) << ch;
    EXPECT_EQ(again[ch], whole[ch]) << ch;
  }
  for (int i = 0; i < 16; ++i) EXPECT_EQ(part[i], whole[0x30 + i]) << i;
  for (int i = 0; i < 32; ++i) EXPECT_EQ(tail[i], whole[0xE0 + i]) << i;
  EXPECT_GT(whole['W'], whole['i']);
  SelectObject(dc, old);
  ReleaseDC(top_, dc);
  DeleteObject(font);
}

}  // namespace
