// The surfaces that windows draw into, and where a window lies on its top-level window's.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "win16/types.h"

namespace win16 {

// A top-level window's pixels, 0x00RRGGBB, kept as large as the window, but no larger than the
// screen: what lies beyond the screen is never seen, and drawing there is clipped.
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// A rectangle in surface pixels, right and bottom excluded.
struct PixelRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
};
inline PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
  return PixelRect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
}

// Where a window's client area lies on its surface and what of it can be seen.
struct Placement {
  HWND top = 0;     // the top-level window whose surface it draws into
  int originX = 0;  // the client's (0, 0) on the surface
  int originY = 0;
  PixelRect visible;  // the client area as its ancestors and the surface leave it
};
// False for a window that does not exist.
bool PlaceWindow(HWND hwnd, Placement* placement);

// The surface of a top-level window, made or resized to the window's size; nullptr for a
// window that does not exist.
Surface* SurfaceOf(HWND top);

// What the display keeps for a window goes with the window.
void ForgetWindowSurface(HWND hwnd);

}  // namespace win16
