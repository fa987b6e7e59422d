// Small drawing steps in plain colours. Solid areas are filled through the context's
// background colour, so drawing the control makes no pens or brushes beyond the rounded frame.
#pragma once

#include "win16/gdi.h"

namespace korun {

enum class Side { Top, Left, Bottom, Right };

// The fills of one drawing through one context. The context's background colour is set only
// when a fill asks for another colour than the one before it, since the control's picture is
// mostly runs of fills in one colour (an edge's four sides, an arrow's rows).
class Painter {
 public:
  explicit Painter(HDC hdc) : hdc_(hdc) {}

  HDC hdc() const { return hdc_; }

  void Fill(const RECT& rect, COLORREF color);
  void Fill(int left, int top, int right, int bottom, COLORREF color);
  // A band of `width` pixels along one side of a rectangle, the corners mitred so that bands
  // of two colours meet on the diagonal, as bevels are drawn.
  void Band(const RECT& rect, Side side, int width, COLORREF color);
  // Bands of `width` on all four sides: the top and left in `topLeft`, the bottom and right in
  // `bottomRight`, the usual light and shadow of a raised or lowered edge.
  void Edges(const RECT& rect, int width, COLORREF topLeft, COLORREF bottomRight);

 private:
  HDC hdc_;
  COLORREF background_ = 0;
  bool backgroundSet_ = false;  // background_ is what this painter last gave the context
};

}  // namespace korun
