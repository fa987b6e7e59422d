// Logical fonts: made from a description, read back, deleted, counted.
#include <malloc.h>

#include <cstdint>
#include <cstring>
#include <string>

#if defined(KOREAL_SANITIZE)
// The sanitizer allocator's own count; malloc's statistics do not see its heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "win16/gdi.h"
#include "win16/paint.h"
#include "win16/user.h"
#include "win16_test.h"

namespace {

using Win16Fonts = Win16Test;

// Fonts measured and drawn with: a visible window and a context on it, for each test.
class Win16FontsInAWindow : public Win16Test {
 protected:
  static constexpr HINSTANCE kApp = 0x0400;
  void SetUp() override {
    Win16Test::SetUp();
    WNDCLASS wc{};
    wc.lpfnWndProc = DefWindowProc;
    wc.hInstance = kApp;
    wc.lpszClassName = "Measured";
    ASSERT_TRUE(RegisterClass(&wc));
    window_ = CreateWindow("Measured", "", WS_VISIBLE, 0, 0, 40, 20, 0, 0, kApp, 0);
    dc_ = GetDC(window_);
  }
  void TearDown() override {
    ReleaseDC(window_, dc_);
    DestroyWindow(window_);
    EXPECT_TRUE(UnregisterClass("Measured", kApp));
    Win16Test::TearDown();
  }

  HWND window_ = 0;
  HDC dc_ = 0;
};

// The bytes the program's allocations hold now, as the allocator counts them.
int64_t BytesInUse() {
#if defined(KOREAL_SANITIZE)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

TEST_F(Win16Fonts, FontKeepsItsDescription) {
  HFONT f = CreateFont(-13, 0, 0, 0, FW_BOLD, 1, 0, 1, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "MS Sans Serif");
  ASSERT_NE(f, 0);
  EXPECT_EQ(win16::LiveCount("fonts"), 1);
  LOGFONT lf;
  EXPECT_EQ(GetObject(f, sizeof lf, &lf), static_cast<INT>(sizeof lf));
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 0);
  EXPECT_EQ(lf.lfStrikeOut, 1);
  EXPECT_EQ(lf.lfPitchAndFamily, FF_SWISS);
  EXPECT_STREQ(lf.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(GetObject(f, 0, nullptr), static_cast<INT>(sizeof lf));
  EXPECT_TRUE(DeleteObject(f));
  EXPECT_FALSE(DeleteObject(f));
  EXPECT_EQ(GetObject(f, sizeof lf, &lf), 0);
}

TEST_F(Win16Fonts, IndirectFontEndsAnOverlongFaceName) {
  LOGFONT in{};
  in.lfHeight = 12;
  std::memset(in.lfFaceName, 'x', sizeof in.lfFaceName);
  HFONT f = CreateFontIndirect(&in);
  LOGFONT out;
  BYTE part[6];
  EXPECT_EQ(GetObject(f, sizeof part, part), 6) << "cut to the caller's size";
  GetObject(f, sizeof out, &out);
  EXPECT_EQ(out.lfHeight, 12);
  EXPECT_EQ(std::strlen(out.lfFaceName), static_cast<size_t>(LF_FACESIZE - 1));
  DeleteObject(f);
}

// A program that goes on making fonts of new descriptions and drawing with each keeps only the
// memory of the most recent ones: the fonts realised for drawing, with their faces and glyphs,
// are not all kept for the rest of the program's life.
TEST_F(Win16FontsInAWindow, DrawingWithEverNewFontsKeepsTheMemoryBounded) {
  // Fonts of one size under ever new face names, which all come to the same face.
  auto measureWithFace = [this](int n) {
    const std::string face = "No Such Face " + std::to_string(n);
    HFONT f = CreateFont(-40, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, face.c_str());
    HGDIOBJ old = SelectObject(dc_, f);
    EXPECT_NE(GetTextExtent(dc_, "0123456789", 10), 0u);
    SelectObject(dc_, old);
    DeleteObject(f);
  };
  for (int n = 0; n < 40; ++n) measureWithFace(n);
  const int64_t warm = BytesInUse();
  for (int n = 40; n < 240; ++n) measureWithFace(n);
  // Kept, the glyphs alone of these 200 fonts would take some 60 MB.
  EXPECT_LT(BytesInUse() - warm, int64_t{4} << 20);
}

// Measuring a large font's characters takes their advances from the outlines: the glyphs,
// megabytes of them at such a size, are rendered only when drawn.
TEST_F(Win16FontsInAWindow, MeasuringALargeFontRendersNoGlyph) {
  HFONT f = CreateFont(-1200, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "DejaVu Sans");
  HGDIOBJ old = SelectObject(dc_, f);
  const int64_t before = BytesInUse();
  INT widths[0xE0] = {};
  ASSERT_TRUE(GetCharWidth(dc_, 0x20, 0xFF, widths));
  // Rendered, the 224 glyphs would take several megabytes.
  EXPECT_LT(BytesInUse() - before, int64_t{1} << 20);
  EXPECT_GT(widths['W' - 0x20], widths['i' - 0x20]);
  // A character drawn later is rendered then, with the advance measured before.
  const DWORD extent = GetTextExtent(dc_, "W", 1);
  EXPECT_EQ(static_cast<INT>(LOWORD(extent)), widths['W' - 0x20]);
  SelectObject(dc_, old);
  DeleteObject(f);
}

// A context keeps drawing with the font its handle stands for now: a font deleted and made again
// under the same handle with another size measures and draws in the new size, and a handle
// selected again after another font was used is the font it was.
TEST_F(Win16FontsInAWindow, AHandleMadeAgainForAnotherFontMeasuresAsTheNewFont) {
  auto widthOfW = [this] {
    INT width = 0;
    GetCharWidth(dc_, 'W', 'W', &width);
    return width;
  };
  auto make = [](INT height) {
    return CreateFont(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "DejaVu Sans");
  };
  HFONT small = make(-10);
  HGDIOBJ old = SelectObject(dc_, small);
  const INT smallWidth = widthOfW();
  SelectObject(dc_, old);
  DeleteObject(small);
  HFONT large = make(-30);
  ASSERT_EQ(large, small) << "the handle is made again";
  SelectObject(dc_, large);
  const INT largeWidth = widthOfW();
  EXPECT_GT(largeWidth, smallWidth * 2);
  HFONT other = make(-10);
  SelectObject(dc_, other);
  EXPECT_EQ(widthOfW(), smallWidth);
  SelectObject(dc_, large);
  EXPECT_EQ(widthOfW(), largeWidth);
  SelectObject(dc_, old);
  DeleteObject(other);
  DeleteObject(large);
}

}  // namespace
