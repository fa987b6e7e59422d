// The plain fills and bevel bands the control is drawn with.
#include "paint_tools.h"

#include <algorithm>

namespace korun {

void Painter::Fill(const RECT& rect, COLORREF color) {
  if (!backgroundSet_ || background_ != color) {
    SetBkColor(hdc_, color);
    background_ = color;
    backgroundSet_ = true;
  }
  ExtTextOut(hdc_, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void Painter::Fill(int left, int top, int right, int bottom, COLORREF color) {
  const RECT r{static_cast<SHORT>(left), static_cast<SHORT>(top), static_cast<SHORT>(right),
               static_cast<SHORT>(bottom)};
  Fill(r, color);
}

void Painter::Band(const RECT& r, Side side, int width, COLORREF color) {
  // Lines past the middle of the rectangle would be empty; a bevel far wider than the control
  // costs no more than one that fills it.
  const int room = (std::min(r.right - r.left, r.bottom - r.top) + 1) / 2;
  const int lines = std::clamp(width, 0, std::max(room, 0));
  // Line i of the band runs between the diagonals: the top and left bands own the top-left
  // corner, the bottom and right bands the bottom-right one, and they share the other two.
  for (int i = 0; i < lines; ++i) {
    switch (side) {
      case Side::Top:
        Fill(r.left + i, r.top + i, r.right - i - 1, r.top + i + 1, color);
        break;
      case Side::Left:
        Fill(r.left + i, r.top + i, r.left + i + 1, r.bottom - i - 1, color);
        break;
      case Side::Bottom:
        Fill(r.left + i, r.bottom - i - 1, r.right - i, r.bottom - i, color);
        break;
      case Side::Right:
        Fill(r.right - i - 1, r.top + i, r.right - i, r.bottom - i, color);
        break;
    }
  }
}

void Painter::Edges(const RECT& r, int width, COLORREF topLeft, COLORREF bottomRight) {
  Band(r, Side::Top, width, topLeft);
  Band(r, Side::Left, width, topLeft);
  Band(r, Side::Bottom, width, bottomRight);
  Band(r, Side::Right, width, bottomRight);
}

}  // namespace korun
