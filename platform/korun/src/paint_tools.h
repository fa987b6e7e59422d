// Small drawing steps in plain colours. Solid areas are filled through the context's
// background colour, so drawing the control makes no pens or brushes beyond the rounded frame.
#pragma once

#include "win16/gdi.h"

namespace korun {

void Fill(HDC hdc, const RECT& rect, COLORREF color);
void Fill(HDC hdc, int left, int top, int right, int bottom, COLORREF color);
// A band of `width` pixels along one side of a rectangle, the corners mitred so that bands of
// two colours meet on the diagonal, as bevels are drawn.
enum class Side { Top, Left, Bottom, Right };
void Band(HDC hdc, const RECT& rect, Side side, int width, COLORREF color);
// Bands of `width` on all four sides: the top and left in `topLeft`, the bottom and right in
// `bottomRight`, the usual light and shadow of a raised or lowered edge.
void Edges(HDC hdc, const RECT& rect, int width, COLORREF topLeft, COLORREF bottomRight);

}  // namespace korun
