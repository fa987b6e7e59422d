// The designer's geometry, in the form's client pixels: a control's rectangle, the eight
// handles around the selection, what a drag of the selection or of one of its handles makes of
// the rectangle, and the arrow keys' step. Pure functions of numbers, tested alone.
#pragma once

#include <array>
#include <optional>

namespace koreal::demo {

struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool Contains(int x, int y) const { return x >= left && x < right() && y >= top && y < bottom(); }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// The eight handles, clockwise from the top-left corner.
enum class Handle { TopLeft, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left };
constexpr std::array<Handle, 8> kHandles = {
    Handle::TopLeft,     Handle::Top,    Handle::TopRight,   Handle::Right,
    Handle::BottomRight, Handle::Bottom, Handle::BottomLeft, Handle::Left};

constexpr int kHandleSize = 6;  // a handle's side, pixels
constexpr int kLeastSide = 1;   // a control is never made narrower or lower than this
constexpr int kDragStart = 3;   // a press that moves less than this far is a click

// Where a handle is drawn: a square of kHandleSize centred on the corner or edge's middle.
Rect HandleRect(const Rect& r, Handle h);
// The handle at the point, if any; the corners win over the edges where they overlap.
std::optional<Handle> HandleAt(const Rect& r, int x, int y);

// The rectangle after its handle is dragged by (dx, dy): the edges the handle holds follow,
// the others stay; a side never falls below kLeastSide, the opposite edge holding.
Rect Resized(const Rect& r, Handle h, int dx, int dy);
Rect Moved(const Rect& r, int dx, int dy);
// The rectangle spanned by two corners of a drag, in either order.
Rect Spanned(int x0, int y0, int x1, int y1);
// Whether a press at (x0, y0) that is now at (x1, y1) has become a drag.
bool IsDrag(int x0, int y0, int x1, int y1);

// The arrow keys at design time: by one pixel; with Shift the right or bottom edge moves, as
// the size changes.
enum class Arrow { Left, Right, Up, Down };
Rect Nudged(const Rect& r, Arrow a, bool resize);

// Whether a point of the form lies on its resizing edge: within kHandleSize of the right or
// bottom edge of its client area (width x height), and which of the two it moves.
struct FormEdge {
  bool right = false;
  bool bottom = false;
};
std::optional<FormEdge> FormEdgeAt(int width, int height, int x, int y);

}  // namespace koreal::demo
