/*
 * Works out handle squares, hits and new rectangles by integer arithmetic alone. HandleAt tests
 * the same squares that HandleRect returns, and these are centred on the point Anchor finds. A
 * dragged handle becomes moves of the one or two edges it holds, and a resizing arrow key takes
 * that same path, so both obey the same least size.
 */
#include "design/geometry.h"

#include <algorithm>
#include <cstdlib>

namespace koreal::demo {
namespace {

// The point a handle sits on.
void Anchor(const Rect& r, Handle h, int* x, int* y) {
  // Integer division rounds the middle of an odd side down: left 10 and width 5 give 12.
  const int midX = r.left + r.width / 2;
  const int midY = r.top + r.height / 2;
  switch (h) {
    case Handle::TopLeft:
      *x = r.left, *y = r.top;
      return;
    case Handle::Top:
      *x = midX, *y = r.top;
      return;
    case Handle::TopRight:
      *x = r.right(), *y = r.top;
      return;
    case Handle::Right:
      *x = r.right(), *y = midY;
      return;
    case Handle::BottomRight:
      *x = r.right(), *y = r.bottom();
      return;
    case Handle::Bottom:
      *x = midX, *y = r.bottom();
      return;
    case Handle::BottomLeft:
      *x = r.left, *y = r.bottom();
      return;
    case Handle::Left:
      *x = r.left, *y = midY;
      return;
  }
}

bool HoldsLeft(Handle h) {
  return h == Handle::TopLeft || h == Handle::Left || h == Handle::BottomLeft;
}
bool HoldsRight(Handle h) {
  return h == Handle::TopRight || h == Handle::Right || h == Handle::BottomRight;
}
bool HoldsTop(Handle h) {
  return h == Handle::TopLeft || h == Handle::Top || h == Handle::TopRight;
}
bool HoldsBottom(Handle h) {
  return h == Handle::BottomLeft || h == Handle::Bottom || h == Handle::BottomRight;
}

bool IsCorner(Handle h) {
  return (HoldsLeft(h) || HoldsRight(h)) && (HoldsTop(h) || HoldsBottom(h));
}

}  // namespace

Rect HandleRect(const Rect& r, Handle h) {
  int x = 0;
  int y = 0;
  Anchor(r, h, &x, &y);
  // For an anchor at x 10 the square starts at 7, and as Contains leaves out the right edge it
  // takes pixels 7 to 12.
  return Rect{x - kHandleSize / 2, y - kHandleSize / 2, kHandleSize, kHandleSize};
}

std::optional<Handle> HandleAt(const Rect& r, int x, int y) {
  // An edge handle that is hit is only held in reserve, because on a small control a corner later
  // in the order may cover the same point.
  std::optional<Handle> edge;
  for (Handle h : kHandles) {
    if (!HandleRect(r, h).Contains(x, y)) continue;
    if (IsCorner(h)) return h;
    if (!edge) edge = h;
  }
  return edge;
}

Rect Resized(const Rect& r, Handle h, int dx, int dy) {
  int left = r.left;
  int top = r.top;
  int right = r.right();
  int bottom = r.bottom();
  // Each clamp measures from the opposite edge, which no handle holds at the same time. Dragging
  // Left by 50 with left 10 and width 20 gives min(60, 29): left stops at 29 and the width is 1.
  if (HoldsLeft(h)) left = std::min(left + dx, right - kLeastSide);
  if (HoldsRight(h)) right = std::max(right + dx, left + kLeastSide);
  if (HoldsTop(h)) top = std::min(top + dy, bottom - kLeastSide);
  if (HoldsBottom(h)) bottom = std::max(bottom + dy, top + kLeastSide);
  return Rect{left, top, right - left, bottom - top};
}

Rect Moved(const Rect& r, int dx, int dy) {
  return Rect{r.left + dx, r.top + dy, r.width, r.height};
}

Rect Spanned(int x0, int y0, int x1, int y1) {
  const int left = std::min(x0, x1);
  const int top = std::min(y0, y1);
  return Rect{left, top, std::max(std::abs(x1 - x0), kLeastSide),
              std::max(std::abs(y1 - y0), kLeastSide)};
}

bool IsDrag(int x0, int y0, int x1, int y1) {
  return std::abs(x1 - x0) >= kDragStart || std::abs(y1 - y0) >= kDragStart;
}

Rect Nudged(const Rect& r, Arrow a, bool resize) {
  const int dx = a == Arrow::Left ? -1 : a == Arrow::Right ? 1 : 0;
  const int dy = a == Arrow::Up ? -1 : a == Arrow::Down ? 1 : 0;
  if (!resize) return Moved(r, dx, dy);
  return Resized(r, Handle::BottomRight, dx, dy);
}

std::optional<FormEdge> FormEdgeAt(int width, int height, int x, int y) {
  // The band includes both its ends: for width 320, x from 317 to 323 takes the right edge.
  if (x < 0 || y < 0 || x > width + kHandleSize / 2 || y > height + kHandleSize / 2) {
    return std::nullopt;
  }
  FormEdge edge{x >= width - kHandleSize / 2, y >= height - kHandleSize / 2};
  if (!edge.right && !edge.bottom) return std::nullopt;
  return edge;
}

}  // namespace koreal::demo
