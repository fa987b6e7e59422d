// Each top-level window has one surface; child windows draw into it at their place. A new or
// grown surface starts white, as an unpainted window looks.
#include "surfaces.h"

#include <algorithm>
#include <map>

#include "../src/windows.h"

namespace win16 {
namespace {

constexpr uint32_t kUnpainted = 0x00FFFFFF;

std::map<HWND, Surface>& Surfaces() {
  static std::map<HWND, Surface> surfaces;
  return surfaces;
}

}  // namespace

bool PlaceWindow(HWND hwnd, Placement* placement) {
  const Window* w = FindWindow(hwnd);
  if (w == nullptr) return false;
  // Walk up to the top-level window: each step moves the origin and the visible part into the
  // parent's client coordinates and clips the part by the parent's client area.
  int x = 0;
  int y = 0;
  PixelRect visible{0, 0, w->cx, w->cy};
  // A hidden child shows nothing; a hidden top-level window still keeps its surface up to
  // date, so that it can be captured before it is shown.
  bool shown = w->parent == 0 || (w->style & WS_VISIBLE) != 0;
  HWND top = hwnd;
  for (const Window* child = w; child->parent != 0;) {
    const Window* parent = FindWindow(child->parent);
    if (parent == nullptr) break;
    x += child->x;
    y += child->y;
    visible = PixelRect{visible.left + child->x, visible.top + child->y, visible.right + child->x,
                        visible.bottom + child->y};
    visible = Intersect(visible, PixelRect{0, 0, parent->cx, parent->cy});
    shown = shown && (parent->parent == 0 || (parent->style & WS_VISIBLE) != 0);
    top = child->parent;
    child = parent;
  }
  placement->top = top;
  placement->originX = x;
  placement->originY = y;
  placement->visible = shown ? visible : PixelRect{};
  return true;
}

Surface* SurfaceOf(HWND top) {
  const Window* w = FindWindow(top);
  if (w == nullptr) return nullptr;
  Surface& s = Surfaces()[top];
  const int width = std::clamp<int>(w->cx, 0, kScreenWidth);
  const int height = std::clamp<int>(w->cy, 0, kScreenHeight);
  if (s.width != width || s.height != height) {
    std::vector<uint32_t> grown(static_cast<size_t>(width) * height, kUnpainted);
    for (int row = 0; row < std::min(height, s.height); ++row) {
      std::copy_n(s.pixels.begin() + static_cast<ptrdiff_t>(row) * s.width,
                  std::min(width, s.width), grown.begin() + static_cast<ptrdiff_t>(row) * width);
    }
    s.pixels.swap(grown);
    s.width = width;
    s.height = height;
  }
  return &s;
}

void ForgetWindowSurface(HWND hwnd) {
  Surfaces().erase(hwnd);
  NoteWindowLayoutChanged();
}

}  // namespace win16
