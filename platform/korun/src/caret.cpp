// KOCREATECARET: the control's caret in its shape, size and colour. A caret is XORed over the
// control, so its pixels carry FillColor XOR CaretColor: over the fill they show CaretColor.
#include <algorithm>
#include <vector>

#include "colors.h"
#include "contracts/display_runtime.h"
#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace {

constexpr SHORT kBlockWidth = 2;

enum class Shape { Block = 0, UpArrow = 1, DownArrow = 2 };

// The caret's height when none is given: the line height of the window's default font, the
// system font, since the caret is made before anything tells the runtime the control's font.
SHORT DefaultHeight(HWND hwnd) {
  HDC hdc = GetDC(hwnd);
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  ReleaseDC(hwnd, hdc);
  return tm.tmHeight > 0 ? tm.tmHeight : 1;
}

// An arrow is as wide as two thirds of its height, and odd, so that its point is one pixel.
SHORT DefaultWidth(Shape shape, SHORT height) {
  if (shape == Shape::Block) return kBlockWidth;
  const SHORT width = static_cast<SHORT>(std::max(3, height * 2 / 3));
  return width % 2 == 0 ? static_cast<SHORT>(width + 1) : width;
}

// Whether the caret covers (x, y): a block everywhere, an arrow within its triangle, the point
// at the top for an up arrow and at the bottom for a down arrow.
bool Covers(Shape shape, int x, int y, int width, int height) {
  if (shape == Shape::Block) return true;
  const int fromPoint = shape == Shape::UpArrow ? y : height - 1 - y;
  const double half = (width / 2.0) * (fromPoint + 1) / height;
  const double centre = (width - 1) / 2.0;
  return x - centre <= half && centre - x <= half;
}

// A bitmap of the caret's pixels, 32 bits each (blue, green, red, unused), the covered ones
// carrying the XOR of the two colours.
HBITMAP MakeCaretBitmap(Shape shape, SHORT width, SHORT height, uint32_t xorPixel) {
  std::vector<uint32_t> bits(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (Covers(shape, x, y, width, height)) bits[static_cast<size_t>(y) * width + x] = xorPixel;
    }
  }
  return CreateBitmap(width, height, 1, 32, bits.data());
}

RECT ClientOf(HWND hwnd) {
  RECT client{};
  GetClientRect(hwnd, &client);
  return client;
}

// A caret larger than the window would show no more of itself, only cost its bitmap's memory.
SHORT HeldTo(SHORT size, SHORT limit) {
  return limit > 0 && size > limit ? limit : size;
}

// The bitmap in the slot when it is the one of the caret this window has now: the new caret
// replaces that caret, so its bitmap is done with. Anything else in the slot is left alone.
HBITMAP BitmapOfCaretBeingReplaced(HWND hwnd, const WORD* slot) {
  if (slot == nullptr || *slot == 0) return 0;
  const win16::CaretState caret = win16::GetCaretState();
  return caret.owner == hwnd && caret.bitmap == *slot ? *slot : HBITMAP{0};
}

}  // namespace

KORUN_API USHORT KOCREATECARET(HWND hwnd, SHORT height, SHORT width, LONG caretColor,
                               SHORT caretStyle, SHORT interval, LONG fillColor, FARPTR lphBitmap) {
  const auto before = static_cast<USHORT>(GetCaretBlinkTime());
  const Shape shape = caretStyle == 1   ? Shape::UpArrow
                      : caretStyle == 2 ? Shape::DownArrow
                                        : Shape::Block;
  const RECT client = ClientOf(hwnd);
  const SHORT h = HeldTo(height > 0 ? height : DefaultHeight(hwnd), client.bottom);
  const SHORT w = HeldTo(width > 0 ? width : DefaultWidth(shape, h), client.right);
  const uint32_t xorPixel = win16::PixelOfColor(korun::ResolveColor(fillColor)) ^
                            win16::PixelOfColor(korun::ResolveColor(caretColor));
  auto* slot = static_cast<WORD*>(win16::MapWrite(lphBitmap, sizeof(WORD)));
  const HBITMAP replaced = BitmapOfCaretBeingReplaced(hwnd, slot);
  // A solid block that inverts needs no bitmap: the plain caret does exactly that.
  HBITMAP bitmap = 0;
  if (shape != Shape::Block || xorPixel != 0x00FFFFFF) {
    bitmap = MakeCaretBitmap(shape, w, h, xorPixel);
  }
  CreateCaret(hwnd, bitmap, w, h);
  if (replaced != 0) DeleteObject(replaced);
  if (interval != 0) SetCaretBlinkTime(static_cast<UINT>(interval));
  if (slot != nullptr) *slot = bitmap;
  return before;
}
