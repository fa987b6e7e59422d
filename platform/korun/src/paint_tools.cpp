// The plain fills and bevel bands the control is drawn with.
#include "paint_tools.h"

#include <algorithm>

namespace korun {

void Fill(HDC hdc, const RECT& rect, COLORREF color) {
  SetBkColor(hdc, color);
  ExtTextOut(hdc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

void Fill(HDC hdc, int left, int top, int right, int bottom, COLORREF color) {
  const RECT r{static_cast<SHORT>(left), static_cast<SHORT>(top), static_cast<SHORT>(right),
               static_cast<SHORT>(bottom)};
  Fill(hdc, r, color);
}

void Band(HDC hdc, const RECT& r, Side side, int width, COLORREF color) {
  // Lines past the middle of the rectangle would be empty; a bevel far wider than the control
  // costs no more than one that fills it.
  const int room = (std::min(r.right - r.left, r.bottom - r.top) + 1) / 2;
  const int lines = std::clamp(width, 0, std::max(room, 0));
  // Line i of the band runs between the diagonals: the top and left bands own the top-left
  // corner, the bottom and right bands the bottom-right one, and they share the other two.
  for (int i = 0; i < lines; ++i) {
    switch (side) {
      case Side::Top:
        Fill(hdc, r.left + i, r.top + i, r.right - i - 1, r.top + i + 1, color);
        break;
      case Side::Left:
        Fill(hdc, r.left + i, r.top + i, r.left + i + 1, r.bottom - i - 1, color);
        break;
      case Side::Bottom:
        Fill(hdc, r.left + i, r.bottom - i - 1, r.right - i, r.bottom - i, color);
        break;
      case Side::Right:
        Fill(hdc, r.right - i - 1, r.top + i, r.right - i, r.bottom - i, color);
        break;
    }
  }
}

void Edges(HDC hdc, const RECT& r, int width, COLORREF topLeft, COLORREF bottomRight) {
  Band(hdc, r, Side::Top, width, topLeft);
  Band(hdc, r, Side::Left, width, topLeft);
  Band(hdc, r, Side::Bottom, width, bottomRight);
  Band(hdc, r, Side::Right, width, bottomRight);
}

}  // namespace korun
