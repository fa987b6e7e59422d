// Text through fontconfig and FreeType: where the ink falls, what the measures say, and how
// the logical font's settings change them.
#include <cstring>
#include <vector>

#include "display_test.h"
#include "win16/live_objects.h"

namespace {

using display_test::WindowTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
// Ink is recognised by exact match with this colour, so every test that counts ink sets it as the
// text colour first.
constexpr COLORREF kInk = RGB(0, 0, 128);

class Win16DisplayText : public WindowTest {
 protected:
  // Ink pixels of the window and the box they lie in.
  struct Ink {
    int count = 0;
    // The box starts inside out, so the first ink pixel sets all four sides. With no ink it stays
    // that way, and the sides mean nothing unless count is above zero.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  };
  // Scans a fresh capture of the whole window. Right and bottom are exclusive: a single ink pixel
  // at x = 3 gives left 3 and right 4.
  Ink InkOf(COLORREF ink) const {
    const win16::Picture p = win16::CaptureWindow(top_);
    Ink r;
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        if (win16::ColorOfPixel(p.at(x, y)) != ink) continue;
        ++r.count;
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x + 1);
        r.bottom = std::max(r.bottom, y + 1);
      }
    }
    return r;
  }
  // Needed before each drawing that is measured, or ink left by an earlier one would be counted
  // too. The brush is a stock object and is not deleted.
  void Clear(HDC dc) {
    RECT all{0, 0, 64, 48};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
};

// No font is selected here, so the metrics are those of the context's default font, whose 16-pixel
// cell other tests rely on.
TEST_F(Win16DisplayText, AContextStartsWithTheSystemFont) {
  HDC dc = GetDC(top_);
  TEXTMETRIC tm{};
  ASSERT_TRUE(GetTextMetrics(dc, &tm));
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_GT(tm.tmMaxCharWidth, tm.tmAveCharWidth / 2);
  ReleaseDC(top_, dc);
}

TEST_F(Win16DisplayText, TextInksInsideItsExtentAndTheExtentIsTheSumOfTheWidths) {
  HDC dc = GetDC(top_);
  Clear(dc);
  SetTextColor(dc, kInk);
  SetBkMode(dc, TRANSPARENT);
  const char* text = "1,234.56";
  const int n = static_cast<int>(strlen(text));
  TextOut(dc, 3, 5, text, n);
  const DWORD extent = GetTextExtent(dc, text, n);
  INT widths[256];
  ASSERT_TRUE(GetCharWidth(dc, 0, 255, widths));
  int sum = 0;
  // The cast keeps the index within 0 to 255 where char is signed.
  for (int i = 0; i < n; ++i) sum += widths[static_cast<BYTE>(text[i])];
  ReleaseDC(top_, dc);
  // GetTextExtent packs the width into the low word and the height into the high word.
  EXPECT_EQ(LOWORD(extent), sum);
  EXPECT_EQ(HIWORD(extent), 16);
  const Ink ink = InkOf(kInk);
  EXPECT_GT(ink.count, 20);
  EXPECT_GE(ink.left, 3);
  EXPECT_LE(ink.right, 3 + sum + 1);
  EXPECT_GE(ink.top, 5);
  EXPECT_LE(ink.bottom, 5 + 16);
}

TEST_F(Win16DisplayText, OpaqueTextFillsItsCellAndClippedTextStaysInItsRectangle) {
  HDC dc = GetDC(top_);
  Clear(dc);
  SetTextColor(dc, kInk);
  SetBkColor(dc, RGB(255, 255, 0));
  // The background mode has not been set yet, and a new context starts opaque, so this call also
  // paints the cell behind the digit.
  TextOut(dc, 0, 0, "8", 1);
  EXPECT_EQ(GetPixel(dc, 0, 15), RGB(255, 255, 0)) << "the cell's corner is background";
  Clear(dc);
  SetBkMode(dc, TRANSPARENT);
  const RECT clip{10, 0, 14, 48};
  // The eight digits start at x = 2, left of the clip, and run on past its right edge, so both
  // sides of the clip cut glyphs.
  ExtTextOut(dc, 2, 2, ETO_CLIPPED, &clip, "88888888", 8, nullptr);
  ReleaseDC(top_, dc);
  const Ink ink = InkOf(kInk);
  EXPECT_GT(ink.count, 0);
  EXPECT_GE(ink.left, 10);
  EXPECT_LE(ink.right, 14);
}

TEST_F(Win16DisplayText, TheLogicalFontDecidesSizeWeightAndLines) {
  struct Case {
    const char* name;
    LOGFONT lf;
    bool taller;     // than the 16-pixel system cell
    bool underline;  // a line under the baseline across the text
    bool struck;     // a line through the text
  };
  // The structure is zeroed and at most LF_FACESIZE - 1 characters are copied, so the face name
  // stays terminated.
  auto font = [](INT height, INT weight, BYTE underline, const char* face, BYTE struck = 0) {
    LOGFONT lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfUnderline = underline;
    lf.lfStrikeOut = struck;
    strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
  };
  const Case cases[] = {
      {"a 24-pixel cell", font(24, FW_NORMAL, 0, "DejaVu Sans"), true, false, false},
      {"18 point at 96 dpi", font(-24, FW_NORMAL, 0, "DejaVu Sans"), true, false, false},
      {"a small font", font(-9, FW_NORMAL, 0, "DejaVu Sans"), false, false, false},
      {"underlined", font(-11, FW_NORMAL, 1, "DejaVu Sans"), false, true, false},
      {"struck through", font(-11, FW_NORMAL, 0, "DejaVu Sans", 1), false, false, true},
      {"a face that is not installed", font(-11, FW_NORMAL, 0, "No Such Face 123"), false, false,
       false},
  };
  for (const Case& c : cases) {
    HFONT f = CreateFontIndirect(&c.lf);
    ASSERT_NE(f, 0) << c.name;
    HDC dc = GetDC(top_);
    HGDIOBJ old = SelectObject(dc, f);
    ASSERT_NE(old, 0) << c.name;
    TEXTMETRIC tm{};
    GetTextMetrics(dc, &tm);
    EXPECT_EQ(tm.tmHeight > 16, c.taller) << c.name << " height " << tm.tmHeight;
    // A positive lfHeight asks for the cell height, which tmHeight must then equal. A negative one
    // asks for the character height without internal leading, so only the comparison with 16
    // applies.
    if (c.lf.lfHeight > 0) {
      EXPECT_EQ(tm.tmHeight, c.lf.lfHeight) << c.name;
    }
    EXPECT_GT(LOWORD(GetTextExtent(dc, "0", 1)), 0) << c.name << " draws with some face";
    Clear(dc);
    SetTextColor(dc, kInk);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 0, 0, "ii", 2);
    const int width = LOWORD(GetTextExtent(dc, "ii", 2));
    // A line is one unbroken row of ink across the text's width: under the baseline for an
    // underline, above it for a strikethrough ("ii" alone has no such row).
    const win16::Picture p = win16::CaptureWindow(top_);
    // A row counts as full when all of its first width pixels are ink. The width must be above
    // zero, or an empty row would pass.
    auto fullRowIn = [&](int from, int to) {
      for (int y = from; y < to; ++y) {
        int run = 0;
        for (int x = 0; x < width; ++x) run += win16::ColorOfPixel(p.at(x, y)) == kInk ? 1 : 0;
        if (run == width) return true;
      }
      return false;
    };
    // Rows from tmAscent down lie below the baseline and rows before it lie above, so each kind of
    // line is looked for only in its own part of the cell.
    EXPECT_EQ(fullRowIn(tm.tmAscent, tm.tmHeight), c.underline) << c.name;
    EXPECT_EQ(fullRowIn(0, tm.tmAscent), c.struck) << c.name;
    // The old font goes back first, because a font must not be deleted while a context has it
    // selected.
    SelectObject(dc, old);
    ReleaseDC(top_, dc);
    DeleteObject(f);
  }
}

TEST_F(Win16DisplayText, BoldTextCarriesMoreInkThanNormalText) {
  int inks[2];
  const INT weights[2] = {FW_NORMAL, FW_BOLD};
  for (int i = 0; i < 2; ++i) {
    HFONT f =
        CreateFont(-13, 0, 0, 0, weights[i], 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    HDC dc = GetDC(top_);
    // Clearing on each pass keeps the normal text's ink out of the bold count.
    Clear(dc);
    HGDIOBJ old = SelectObject(dc, f);
    SetTextColor(dc, kInk);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 0, 0, "1234", 4);
    SelectObject(dc, old);
    ReleaseDC(top_, dc);
    DeleteObject(f);
    inks[i] = InkOf(kInk).count;
  }
  EXPECT_GT(inks[1], inks[0]);
}

// The picture of one character drawn alone in the system font, to compare characters.
std::vector<uint32_t> GlyphPicture(HWND hwnd, char ch) {
  // Each call clears the window and draws at the same place, so two results are equal exactly when
  // the characters leave the same pixels.
  HDC dc = GetDC(hwnd);
  RECT all{0, 0, 64, 48};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetTextColor(dc, kInk);
  SetBkMode(dc, TRANSPARENT);
  TextOut(dc, 2, 2, &ch, 1);
  ReleaseDC(hwnd, dc);
  return win16::CaptureWindow(hwnd).pixels;
}

int InkCount(const std::vector<uint32_t>& pixels) {
  int n = 0;
  for (uint32_t p : pixels) n += win16::ColorOfPixel(p) == kInk ? 1 : 0;
  return n;
}

// Bytes are Windows-1252 characters: 0x80 is the euro sign and 0x9C the "oe" ligature, both
// in the font, where 0x81 names no character and draws the font's missing-glyph box.
TEST_F(Win16DisplayText, BytesDrawAsWindows1252Characters) {
  // The picture of the missing-glyph box is the reference that each real character must differ
  // from.
  const std::vector<uint32_t> missing = GlyphPicture(top_, '\x81');
  const struct {
    char ch;
    const char* name;
  } cases[] = {{'\x80', "euro sign"}, {'\x9C', "oe ligature"}, {'\xE9', "e acute"}};
  for (const auto& c : cases) {
    const std::vector<uint32_t> drawn = GlyphPicture(top_, c.ch);
    // Differing from the box is not enough, as a blank picture would differ too, so some ink is
    // required.
    EXPECT_GT(InkCount(drawn), 10) << c.name;
    EXPECT_NE(drawn, missing) << c.name << " is a character of the font";
  }
  EXPECT_NE(GlyphPicture(top_, '\xE9'), GlyphPicture(top_, 'e')) << "the accent shows";
}

// An italic font leans: the ink of an upright stroke lies further right at its top.
TEST_F(Win16DisplayText, ItalicTextLeansToTheRight) {
  int shift[2];
  // The loop value serves both as the font's italic flag and as the index into shift.
  for (BYTE italic : {BYTE{0}, BYTE{1}}) {
    HFONT f =
        CreateFont(-24, 0, 0, 0, FW_NORMAL, italic, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans");
    HDC dc = GetDC(top_);
    Clear(dc);
    HGDIOBJ old = SelectObject(dc, f);
    SetTextColor(dc, kInk);
    SetBkMode(dc, TRANSPARENT);
    TextOut(dc, 10, 2, "l", 1);
    SelectObject(dc, old);
    ReleaseDC(top_, dc);
    DeleteObject(f);
    const win16::Picture p = win16::CaptureWindow(top_);
    const Ink ink = InkOf(kInk);
    // Without ink the box keeps its starting values, and the rows read below would lie far outside
    // the picture.
    ASSERT_GT(ink.count, 0);
    auto leftmost = [&p](int y) {
      for (int x = 0; x < p.width; ++x) {
        if (win16::ColorOfPixel(p.at(x, y)) == kInk) return x;
      }
      return -1;
    };
    // Compares the stroke's left edge in its top and bottom ink rows; bottom is exclusive, hence
    // the minus one. Edges at 14 above and 10 below would give a lean of 4, while an upright
    // stroke gives 0. Both rows hold ink by the way the box is built, so leftmost does not return
    // -1 here.
    shift[italic] = leftmost(ink.top) - leftmost(ink.bottom - 1);
  }
  EXPECT_EQ(shift[0], 0) << "upright";
  EXPECT_GE(shift[1], 3) << "italic";
}

}  // namespace
