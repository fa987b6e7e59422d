/*
 * Works out the window's geometry in whole pixels, without touching a window. LayoutFor is the
 * base: FittingZoom tries it from the largest zoom down, and FitLayout adapts its result to the
 * size the window really has.
 */
#include "demo/layout.h"

#include <algorithm>

#include "demo/options.h"

namespace koreal::demo {

int FontPixels(int zoom) {
  return 13 + 2 * (std::clamp(zoom, 1, kMaxZoom) - 1);
}

// For a 320 x 200 screen at zoom 2 the font is 15 pixels, so the column is 405 wide and the window
// 1045 x 600: the least height wins over the screen's 400.
Layout LayoutFor(int screenW, int screenH, int zoom) {
  const int panelWidth = FontPixels(zoom) * 27;
  const int minHeight = FontPixels(zoom) * 40;
  Layout l;
  l.zoom = zoom;
  l.screen = SDL_Rect{0, 0, screenW * zoom, screenH * zoom};
  l.width = l.screen.w + panelWidth;
  l.height = std::max(l.screen.h, minHeight);
  l.panel = SDL_Rect{l.screen.w, 0, panelWidth, l.height};
  return l;
}

int FittingZoom(int screenW, int screenH, int fitW, int fitH) {
  for (int zoom = kMaxZoom; zoom > 1; --zoom) {
    const Layout l = LayoutFor(screenW, screenH, zoom);
    if (l.width <= fitW && l.height <= fitH) return zoom;
  }
  return 1;
}

Layout FitLayout(const Layout& wanted, int windowW, int windowH) {
  Layout l = wanted;
  l.width = std::max(windowW, 1);
  l.height = std::max(windowH, 1);
  l.panel.h = l.height;
  return l;
}

SDL_Rect ClipToSurface(const SDL_Rect& r, int width, int height) {
  const int left = std::max(r.x, 0);
  const int top = std::max(r.y, 0);
  // A negative size counts as zero. With x -10 and w 30 the right edge is 20, so 20 pixels stay
  // from left 0.
  const int right = std::min(r.x + std::max(r.w, 0), width);
  const int bottom = std::min(r.y + std::max(r.h, 0), height);
  if (right <= left || bottom <= top) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{left, top, right - left, bottom - top};
}

}  // namespace koreal::demo
