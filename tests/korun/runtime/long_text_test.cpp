// A text far wider than the control: only the part that shows is drawn, and the picture is the
// one its characters give drawn one by one at their boundaries, each clipped to the text area,
// over the control as it looks with no text, whatever the alignment cuts off on either side.
#include <string>
#include <vector>

#include "control_fixture.h"

namespace {

using korun_test::ControlTest;
using korun_test::kLight;
using korun_test::kShadow;
using korun_test::kText;

constexpr SHORT kH = 24;

std::string LongAmount(size_t length) {
  const std::string pieces = "$1,234,567.89 (WAy) fj \xC0\xC9\xD6 ";
  std::string text;
  while (text.size() < length) text += pieces;
  text.resize(length);
  return text;
}

class KorunLongText : public ControlTest {
 protected:
  // The characters one by one at their boundaries from x, clipped to the area.
  static void DrawByCharacter(HDC dc, const std::string& text, const std::vector<SHORT>& at, int x,
                              int y, const RECT& area, COLORREF color) {
    SetTextColor(dc, color);
    for (size_t i = 0; i < text.size(); ++i) {
      ExtTextOut(dc, static_cast<INT>(x + at[i]), static_cast<INT>(y), ETO_CLIPPED, &area,
                 text.data() + i, 1, nullptr);
    }
  }
};

TEST_F(KorunLongText, OnlyTheVisiblePartIsDrawnAndItIsTheTextDrawnCharacterByCharacter) {
  struct Case {
    const char* what;
    SHORT alignment;  // 0 left: the end is cut; 1 right: the start; 2 centred: both
    INT fontHeight;   // 0: the system font
    BYTE italic;
    SHORT fontStyle;  // 0 flat, 1 raised by a pixel
  };
  const Case kCases[] = {
      {"left, the system font", 0, 0, 0, 0},    {"right, the system font", 1, 0, 0, 0},
      {"centred, the system font", 2, 0, 0, 0}, {"left, slanted", 0, -15, 1, 0},
      {"right, slanted", 1, -15, 1, 0},         {"centred, slanted, raised", 2, -15, 1, 1},
      {"right, raised", 1, -13, 0, 1},
  };
  const size_t kLengths[] = {60, 400, 1024};
  for (const Case& c : kCases) {
    // Widths a pixel apart, so that the area's edges meet every edge of the glyphs.
    for (int round = 0; round < 48; ++round) {
      const size_t length = kLengths[round % 3];
      const auto w = static_cast<SHORT>(80 + round);
      // The text area of the fixture's look: inside the one-pixel border, no bevel, no indent.
      const RECT area{1, 1, static_cast<SHORT>(w - 1), kH - 1};
      const HCTL hctl = Add("Amount", w, kH);
      HFONT font = c.fontHeight != 0 ? CreateFont(c.fontHeight, 0, 0, 0, FW_NORMAL, c.italic, 0, 0,
                                                  ANSI_CHARSET, 0, 0, 0, 0, "DejaVu Sans")
                                     : 0;
      Rec(hctl)->hFont = font;
      Rec(hctl)->Alignment = c.alignment;
      Rec(hctl)->AutoHScroll = 0;
      Rec(hctl)->FontStyle = c.fontStyle;
      const std::string text = LongAmount(length);
      SetText(hctl, text);
      Draw(hctl);
      const win16::Picture drawn = Picture(hctl);
      const TextBlock* block = Block(hctl);
      const std::vector<SHORT> at(block->CharPositions, block->CharPositions + length + 1);
      const int width = at[length];
      ASSERT_GT(width, 2 * w) << c.what;
      const int areaWidth = area.right - area.left;
      const int x = c.alignment == 0   ? area.left
                    : c.alignment == 1 ? area.right - width
                                       : area.left + (areaWidth - width) / 2;
      // The same control with no text, and the text put over it the plain way.
      SetText(hctl, "");
      Draw(hctl);
      const HWND hwnd = Hwnd(hctl);
      HDC dc = GetDC(hwnd);
      SelectObject(dc, font != 0 ? font : GetStockObject(SYSTEM_FONT));
      SetBkMode(dc, TRANSPARENT);
      if (c.fontStyle == 1) {
        DrawByCharacter(dc, text, at, x + 1, area.top + 1, area, kShadow);
        DrawByCharacter(dc, text, at, x - 1, area.top - 1, area, kLight);
      }
      DrawByCharacter(dc, text, at, x, area.top, area, kText);
      SelectObject(dc, GetStockObject(SYSTEM_FONT));
      ReleaseDC(hwnd, dc);
      const win16::Picture expected = Picture(hctl);
      ASSERT_EQ(drawn.pixels, expected.pixels)
          << c.what << ", " << length << " characters, " << w << " pixels wide";
      host_->DestroyControl(hctl);
      if (font != 0) DeleteObject(font);
    }
  }
}

}  // namespace
