// Layout: the border takes one pixel, the spin-button column sits inside it at the named edge,
// the bevel frames the rest, and the indent lies between the bevel and the text.
#include "layout.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "record.h"
#include "win16/paint.h"

namespace korun {
namespace {

constexpr RECT kNowhere{-1, -1, -1, -1};  // holds no point of any client area

void PlaceSpinButtons(const RealInputData& data, const RECT& inner, Layout& l) {
  const SHORT width = static_cast<SHORT>(inner.right - inner.left);
  l.spinWidth = data.Spin == 1 || data.Spin == 2 ? std::min<SHORT>(kSpinWidth, width / 2) : 0;
  if (l.spinWidth <= 0) {
    l.spinWidth = 0;
    l.spinUp = kNowhere;
    l.spinDown = kNowhere;
    return;
  }
  const SHORT left = data.Spin == 1 ? inner.left : static_cast<SHORT>(inner.right - l.spinWidth);
  const SHORT right = static_cast<SHORT>(left + l.spinWidth);
  const SHORT middle = static_cast<SHORT>(inner.top + (inner.bottom - inner.top) / 2);
  l.spinUp = RECT{left, inner.top, right, middle};
  l.spinDown = RECT{left, middle, right, inner.bottom};
  if (data.Spin == 1) {
    l.field.left = right;
  } else {
    l.field.right = left;
  }
}

// The text's horizontal place: aligned in the area, or scrolled when AutoHScroll lets a text
// wider than the area keep the caret in view.
SHORT PlaceText(RealInputData& data, const TextBlock& block, const RECT& area) {
  const int areaWidth = area.right - area.left;
  const size_t length = TextLength(block);
  const int textWidth = block.CharPositions[length];
  TextPlacement p = PlacementOf(data);
  if (data.AutoHScroll != 0 && textWidth > areaWidth) {
    const size_t caret =
        static_cast<size_t>(std::clamp<LONG>(LONG{data.SelStart}, 0, static_cast<LONG>(length)));
    const int caretX = block.CharPositions[caret];
    // One pixel is kept free at the right so that the caret there still shows.
    int scroll = p.scroll;
    if (caretX < scroll) scroll = caretX;
    if (caretX - scroll > areaWidth - 1) scroll = caretX - areaWidth + 1;
    scroll = std::clamp(scroll, 0, textWidth - areaWidth + 1);
    p.scroll = static_cast<SHORT>(scroll);
    p.originX = static_cast<SHORT>(area.left - scroll);
  } else {
    int offset = 0;
    if (data.Alignment == 1) offset = areaWidth - textWidth;
    if (data.Alignment == 2) offset = (areaWidth - textWidth) / 2;
    p.scroll = 0;
    p.originX = static_cast<SHORT>(area.left + offset);
  }
  p.areaLeft = area.left;
  p.areaRight = area.right;
  StorePlacement(data, p);
  return p.originX;
}

SHORT PlaceLine(const RealInputData& data, const RECT& area, SHORT lineHeight) {
  const int height = area.bottom - area.top;
  if (data.VAlignment == 1) return static_cast<SHORT>(area.bottom - lineHeight);
  if (data.VAlignment == 2) return static_cast<SHORT>(area.top + (height - lineHeight) / 2);
  return area.top;
}

}  // namespace

SHORT BevelWidth(SHORT, SHORT bevelSize) {
  return bevelSize > 0 ? bevelSize : 0;
}

RECT InsetRect(const RECT& r, int by) {
  const auto side = [by](int low, int high, SHORT* outLow, SHORT* outHigh) {
    const int middle = low + (high - low) / 2;
    const int a = std::clamp(low + by, -0x8000, 0x7FFF);
    const int b = std::clamp(high - by, -0x8000, 0x7FFF);
    *outLow = static_cast<SHORT>(a <= b ? a : middle);
    *outHigh = static_cast<SHORT>(a <= b ? b : middle);
  };
  RECT out{};
  side(r.left, r.right, &out.left, &out.right);
  side(r.top, r.bottom, &out.top, &out.bottom);
  return out;
}

namespace {

// The count of leading bytes that two texts share, the first `limit` compared at most, eight at
// a time where they can be.
size_t SharedBytes(const char* a, const char* b, size_t limit) {
  size_t i = 0;
  for (; i + 8 <= limit; i += 8) {
    uint64_t x = 0;
    uint64_t y = 0;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    if (x != y) break;
  }
  while (i < limit && a[i] == b[i]) ++i;
  return i;
}

// Every boundary from `from` on lies at the text's end: stored eight at a time, the last eight
// overlapping what is stored already.
void FillPositionsAfter(SHORT* positions, size_t from) {
  SHORT* rest = positions + from;
  const size_t count = kTextBufferSize - from;
  const SHORT end = rest[0];
  if (count < 8) {
    for (size_t i = 1; i < count; ++i) rest[i] = end;
    return;
  }
  using Eight = SHORT __attribute__((vector_size(16)));
  const Eight eight = {end, end, end, end, end, end, end, end};
  size_t i = 0;
  for (; i + 8 <= count; i += 8) std::memcpy(rest + i, &eight, sizeof eight);
  if (i < count) std::memcpy(rest + count - 8, &eight, sizeof eight);
}

}  // namespace

void MeasureText(HDC hdc, TextBlock& block) {
  INT widths[256];
  if (!GetCharWidth(hdc, 0, 255, widths)) std::fill(widths, widths + 256, INT{0});
  const size_t length = TextLength(block);
  BYTE* kept = block.reserved;
  char* keptText = reinterpret_cast<char*>(kept + MeasuredFrom::kText);
  // The boundaries up to `from` hold already when the widths are the ones they were measured
  // with and the characters before `from` are the same.
  size_t from = 0;
  const bool sameWidths = kept[MeasuredFrom::kKept] == 1 &&
                          std::memcmp(kept + MeasuredFrom::kWidths, widths, sizeof widths) == 0;
  if (sameWidths) {
    from = SharedBytes(block.Text, keptText, length + 1);
    // The same text, its NUL too: every boundary stands as it was measured.
    if (from == length + 1) return;
  } else {
    std::memcpy(kept + MeasuredFrom::kWidths, widths, sizeof widths);
    kept[MeasuredFrom::kKept] = 1;
  }
  int x = from == 0 ? 0 : block.CharPositions[from];
  if (from == 0) block.CharPositions[0] = 0;
  for (size_t i = from; i < length; ++i) {
    x += widths[static_cast<BYTE>(block.Text[i])];
    block.CharPositions[i + 1] = static_cast<SHORT>(std::min(x, 0x7FFF));
  }
  FillPositionsAfter(block.CharPositions, length);
  std::memcpy(keptText + from, block.Text + from, length + 1 - from);
}

Layout LayOut(RealInputData& data, const TextBlock& block, const RECT& client, SHORT lineHeight) {
  Layout l{};
  l.client = client;
  const SHORT border = DisplayBorderWidth(data);
  const RECT inner{
      static_cast<SHORT>(client.left + border), static_cast<SHORT>(client.top + border),
      static_cast<SHORT>(client.right - border), static_cast<SHORT>(client.bottom - border)};
  l.inner = inner;
  l.field = inner;
  PlaceSpinButtons(data, inner, l);
  const int inset = BevelWidth(data.BevelStyle, data.BevelSize) + DisplayIndent(data);
  l.textArea = InsetRect(l.field, inset);
  l.lineHeight = lineHeight;
  l.textX = PlaceText(data, block, l.textArea);
  l.textY = PlaceLine(data, l.textArea, lineHeight);
  return l;
}

RECT HitRectOf(const RECT& drawn) {
  if (drawn.right <= drawn.left || drawn.bottom <= drawn.top) return drawn;
  return RECT{drawn.left, drawn.top, static_cast<SHORT>(drawn.right - 1),
              static_cast<SHORT>(drawn.bottom - 1)};
}

void StoreSpinGeometry(RealInputData& data, const Layout& l) {
  data.SpinUpRect = HitRectOf(l.spinUp);
  data.SpinDownRect = HitRectOf(l.spinDown);
  data.SpinWidth = l.spinWidth;
}

HFONT SelectControlFont(HDC hdc, const RealInputData& data) {
  HGDIOBJ font = data.hFont != 0 ? data.hFont : GetStockObject(SYSTEM_FONT);
  HGDIOBJ previous = SelectObject(hdc, font);
  if (previous == 0) previous = SelectObject(hdc, GetStockObject(SYSTEM_FONT));
  return previous;
}

}  // namespace korun
