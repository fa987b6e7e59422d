// A text much longer than its clip leaves exactly the pixels of its glyphs drawn one by one
// where nothing near them clips them, cut to the clip: whatever glyphs the drawing passes over
// beside the clip, none of them would have left a pixel in it.
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "display_test.h"

namespace {

using display_test::WindowTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 128);
constexpr COLORREF kPaper = RGB(255, 255, 192);
constexpr int kW = 160;
constexpr int kH = 60;
// The reference window, as wide as the screen, holds the text drawn this far to the right of
// where the window under test has it: every glyph that can reach the tested columns lies far
// inside the reference window, where nothing clips it.
constexpr int kShift = 240;
constexpr int kReferenceWidth = 640;

// Characters of every shape the control shows and some that reach out of their cells: slanted
// and accented capitals, descenders, narrow and wide letters.
std::string LongText(size_t length) {
  const std::string pieces = "$12,347.56 (WAy) fj -0.001 \xC0\xC9\xD6\xFD\xE6 |ijl| MW%@";
  std::string text;
  while (text.size() < length) text += pieces;
  text.resize(length);
  return text;
}

class Win16DisplayLongText : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    MoveWindow(top_, 0, 0, kW, kH, FALSE);
    reference_ = CreateWindow("DisplayTest", "", WS_VISIBLE, 0, 0, kReferenceWidth, kH, 0, 0, 0, 0);
    ASSERT_NE(reference_, 0);
  }
  void TearDown() override {
    DestroyWindow(reference_);
    WindowTest::TearDown();
  }

  static std::vector<COLORREF> Pixels(HWND hwnd) {
    const win16::Picture p = win16::CaptureWindow(hwnd);
    std::vector<COLORREF> out;
    for (uint32_t pixel : p.pixels) out.push_back(win16::ColorOfPixel(pixel));
    return out;
  }

  static HDC Blank(HWND hwnd, int width, HFONT font) {
    HDC dc = GetDC(hwnd);
    const RECT all{0, 0, static_cast<SHORT>(width), kH};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SelectObject(dc, font);
    SetTextColor(dc, kInk);
    SetBkColor(dc, kPaper);
    return dc;
  }

  HWND reference_ = 0;
};

struct FontCase {
  const char* what;
  INT height;
  INT weight;
  BYTE italic;
  BYTE underline;
  INT bkMode;
};

// The plain way: the text where nothing near the tested columns clips it, glyph by glyph at the pen
// positions the text's extent gives, or, where a background or a line spans the run, as one run.
void DrawReference(HDC dc, const FontCase& f, int x, int y, const std::string& text) {
  SetBkMode(dc, f.bkMode);
  if (f.bkMode == OPAQUE || f.underline != 0) {
    TextOut(dc, x, y, text.data(), static_cast<INT>(text.size()));
    return;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    const int pen = x + LOWORD(GetTextExtent(dc, text.data(), static_cast<INT>(i)));
    TextOut(dc, pen, y, text.data() + i, 1);
  }
}

TEST_F(Win16DisplayLongText, ClippedLongTextDrawsTheGlyphsThatReachTheClipExactly) {
  const FontCase kFonts[] = {
      {"plain", -11, FW_NORMAL, 0, 0, TRANSPARENT},
      {"bold", -15, FW_BOLD, 0, 0, TRANSPARENT},
      {"slanted, reaching out of its cells", -20, FW_NORMAL, 1, 0, TRANSPARENT},
      {"slanted bold on its background", -16, FW_BOLD, 1, 0, OPAQUE},
      {"underlined", -13, FW_NORMAL, 0, 1, TRANSPARENT},
  };
  const size_t kLengths[] = {40, 400};
  std::mt19937 random(1811);
  auto between = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (const FontCase& f : kFonts) {
    HFONT font = CreateFont(f.height, 0, 0, 0, f.weight, f.italic, f.underline, 0, ANSI_CHARSET, 0,
                            0, 0, 0, "DejaVu Sans");
    for (size_t length : kLengths) {
      const std::string text = LongText(length);
      // Runs of consecutive places, so that every glyph's edge meets every edge of the clip.
      int x = 0;
      int y = 0;
      RECT clip{};
      for (int round = 0; round < 64; ++round) {
        if (round % 16 == 0) {
          // From far left of the window, so that only the text's end shows, to inside it.
          x = round % 32 == 0 ? between(-3200, -2000) : between(-1200, kW - 30);
          y = between(-10, kH - 10);
          clip = RECT{static_cast<SHORT>(between(-5, kW - 20)), static_cast<SHORT>(between(-5, 20)),
                      static_cast<SHORT>(between(20, kW + 5)),
                      static_cast<SHORT>(between(25, kH + 5))};
        }
        ++x;
        HDC ref = Blank(reference_, kReferenceWidth, font);
        DrawReference(ref, f, x + kShift, y, text);
        ReleaseDC(reference_, ref);
        HDC dc = Blank(top_, kW, font);
        SetBkMode(dc, f.bkMode);
        const bool clipped = round % 16 < 12;  // else the window alone clips it
        ExtTextOut(dc, x, y, clipped ? ETO_CLIPPED : 0, clipped ? &clip : nullptr, text.data(),
                   static_cast<UINT>(text.size()), nullptr);
        ReleaseDC(top_, dc);
        const std::vector<COLORREF> expected = Pixels(reference_);
        const std::vector<COLORREF> drawn = Pixels(top_);
        for (int py = 0; py < kH; ++py) {
          for (int px = 0; px < kW; ++px) {
            const bool inside = !clipped || (px >= clip.left && px < clip.right && py >= clip.top &&
                                             py < clip.bottom);
            const COLORREF want =
                inside ? expected[static_cast<size_t>(py) * kReferenceWidth + px + kShift] : kWhite;
            ASSERT_EQ(drawn[static_cast<size_t>(py) * kW + px], want)
                << f.what << ", " << length << " characters at " << x << "," << y
                << (clipped ? ", clipped" : "") << ", pixel " << px << "," << py;
          }
        }
      }
    }
    DeleteObject(font);
  }
}

// Explicit steps may go back as well as forward: a run stepped backwards from the right edge
// draws its glyphs where the steps put them, the ones beside the clip left out.
TEST_F(Win16DisplayLongText, StepsThatGoBackDrawEveryGlyphThatLandsInTheClip) {
  HFONT font =
      CreateFont(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
  const std::string text = LongText(200);
  const std::vector<INT> steps(text.size(), -9);
  const int start = kW + 900;
  HDC ref = Blank(reference_, kReferenceWidth, font);
  SetBkMode(ref, TRANSPARENT);
  for (size_t i = 0; i < text.size(); ++i) {
    TextOut(ref, start + kShift - 9 * static_cast<int>(i), 20, text.data() + i, 1);
  }
  ReleaseDC(reference_, ref);
  HDC dc = Blank(top_, kW, font);
  SetBkMode(dc, TRANSPARENT);
  ExtTextOut(dc, start, 20, 0, nullptr, text.data(), static_cast<UINT>(text.size()), steps.data());
  ReleaseDC(top_, dc);
  const std::vector<COLORREF> expected = Pixels(reference_);
  const std::vector<COLORREF> drawn = Pixels(top_);
  int inked = 0;
  for (int py = 0; py < kH; ++py) {
    for (int px = 0; px < kW; ++px) {
      const COLORREF want = expected[static_cast<size_t>(py) * kReferenceWidth + px + kShift];
      ASSERT_EQ(drawn[static_cast<size_t>(py) * kW + px], want) << "pixel " << px << "," << py;
      if (want == kInk) ++inked;
    }
  }
  EXPECT_GT(inked, 0) << "the glyphs stepped back into the window show";
  DeleteObject(font);
}

}  // namespace
