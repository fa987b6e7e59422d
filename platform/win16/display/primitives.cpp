// Rectangles, round rectangles, lines, pixels and pattern operations, in the current pen and
// brush, clipped to the context's window.
#include <cmath>
#include <cstdlib>

#include "gdi_state.h"
#include "win16/display.h"
#include "win16/paint.h"

namespace win16 {
namespace {

// A brush's colour as a pixel; false for a null brush or a handle that is none. A small
// number is a system colour index plus one, as class backgrounds give them.
bool BrushPixel(HBRUSH brush, uint32_t* pixel) {
  if (brush != 0 && brush <= COLOR_BTNHIGHLIGHT + 1) {
    *pixel = PixelOf(GetSysColor(static_cast<INT>(brush - 1)));
    return true;
  }
  const DisplayObject* o = FindDisplayObject(brush);
  if (o == nullptr || o->kind != DisplayKind::Brush || o->empty) return false;
  *pixel = PixelOf(o->color);
  return true;
}

// What SetPixel and GetPixel answer for a point they may not touch.
constexpr COLORREF kNoPixel = 0xFFFFFFFF;

// The surface pixel under a client point of the context; null when the context has nothing to
// draw into or the point lies outside its window or clipping.
uint32_t* PixelAt(HDC hdc, INT x, INT y) {
  const DeviceContext* dc = FindDc(hdc);
  const DrawTarget* t = dc == nullptr ? nullptr : TargetOf(*dc);
  if (t == nullptr) return nullptr;
  const PixelRect r = ClientToSurface(*t, x, y, x + 1, y + 1);
  if (r.empty()) return nullptr;
  return &t->surface->pixels[static_cast<size_t>(r.top) * t->surface->width + r.left];
}

bool PenPixel(const DeviceContext& dc, uint32_t* pixel, int* width) {
  const DisplayObject* o = FindDisplayObject(dc.pen);
  if (o == nullptr || o->kind != DisplayKind::Pen || o->empty) return false;
  *pixel = PixelOf(o->color);
  *width = o->penWidth;
  return true;
}

// A pen's dot at a client point: a square of the pen's width centred on the point.
void PenDot(const DrawTarget& t, int x, int y, int width, uint32_t pixel) {
  const int half = (width - 1) / 2;
  FillPixels(*t.surface, ClientToSurface(t, x - half, y - half, x - half + width, y - half + width),
             pixel);
}

// The line from (x0, y0) to (x1, y1), the end point excluded.
void DrawLine(const DrawTarget& t, int x0, int y0, int x1, int y1, int width, uint32_t pixel) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    PenDot(t, x0, y0, width, pixel);
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// A rounded rectangle as rows: how far row y (client) is inset at each side by the corners.
struct RoundShape {
  int left, top, right, bottom;
  double rx, ry;

  int InsetOf(int y) const {
    if (rx <= 0 || ry <= 0) return 0;
    const double cy = y + 0.5;
    double dy = 0;
    if (cy < top + ry) dy = top + ry - cy;
    if (cy > bottom - ry) dy = cy - (bottom - ry);
    const double k = 1.0 - (dy / ry) * (dy / ry);
    return static_cast<int>(std::lround(rx - rx * std::sqrt(k < 0 ? 0 : k)));
  }
  bool Inside(int x, int y) const {
    if (y < top || y >= bottom) return false;
    const int inset = InsetOf(y);
    return x >= left + inset && x < right - inset;
  }
  bool OnEdge(int x, int y) const {
    return Inside(x, y) &&
           (!Inside(x - 1, y) || !Inside(x + 1, y) || !Inside(x, y - 1) || !Inside(x, y + 1));
  }
};

}  // namespace
}  // namespace win16

INT FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  const DrawTarget* t = dc == nullptr || rect == nullptr ? nullptr : TargetOf(*dc);
  uint32_t pixel;
  if (t == nullptr || !BrushPixel(brush, &pixel)) return 0;
  FillPixels(*t->surface, ClientToSurface(*t, rect->left, rect->top, rect->right, rect->bottom),
             pixel);
  return 1;
}

BOOL Rectangle(HDC hdc, INT left, INT top, INT right, INT bottom) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  const DrawTarget* target = dc == nullptr ? nullptr : TargetOf(*dc);
  if (target == nullptr) return FALSE;
  const DrawTarget& t = *target;
  uint32_t fill;
  if (BrushPixel(dc->brush, &fill)) {
    FillPixels(*t.surface, ClientToSurface(t, left, top, right, bottom), fill);
  }
  uint32_t pen;
  int width;
  if (PenPixel(*dc, &pen, &width)) {
    Surface& s = *t.surface;
    FillPixels(s, ClientToSurface(t, left, top, right, top + width), pen);
    FillPixels(s, ClientToSurface(t, left, bottom - width, right, bottom), pen);
    FillPixels(s, ClientToSurface(t, left, top, left + width, bottom), pen);
    FillPixels(s, ClientToSurface(t, right - width, top, right, bottom), pen);
  }
  return TRUE;
}

BOOL RoundRect(HDC hdc, INT left, INT top, INT right, INT bottom, INT ellipseWidth,
               INT ellipseHeight) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  const DrawTarget* target = dc == nullptr ? nullptr : TargetOf(*dc);
  if (target == nullptr) return FALSE;
  const DrawTarget& t = *target;
  const RoundShape shape{left, top, right, bottom, ellipseWidth / 2.0, ellipseHeight / 2.0};
  uint32_t fill = 0;
  const bool filled = BrushPixel(dc->brush, &fill);
  uint32_t pen = 0;
  int width = 1;
  const bool outlined = PenPixel(*dc, &pen, &width);
  const PixelRect area = ClientToSurface(t, left, top, right, bottom);
  uint32_t* pixels = t.surface->pixels.data();
  for (int sy = area.top; sy < area.bottom; ++sy) {
    for (int sx = area.left; sx < area.right; ++sx) {
      const int x = sx - t.originX;
      const int y = sy - t.originY;
      if (!shape.Inside(x, y)) continue;
      uint32_t& p = pixels[static_cast<size_t>(sy) * t.surface->width + sx];
      if (outlined && shape.OnEdge(x, y)) {
        p = pen;
      } else if (filled) {
        p = fill;
      }
    }
  }
  return TRUE;
}

DWORD MoveTo(HDC hdc, INT x, INT y) {
  win16::DeviceContext* dc = win16::FindDc(hdc);
  if (dc == nullptr) return 0;
  const DWORD previous = MAKELONG(static_cast<WORD>(dc->x), static_cast<WORD>(dc->y));
  dc->x = x;
  dc->y = y;
  return previous;
}

BOOL LineTo(HDC hdc, INT x, INT y) {
  using namespace win16;
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  const DrawTarget* t = TargetOf(*dc);
  uint32_t pen;
  int width;
  if (t != nullptr && PenPixel(*dc, &pen, &width)) DrawLine(*t, dc->x, dc->y, x, y, width, pen);
  dc->x = x;
  dc->y = y;
  return TRUE;
}

COLORREF SetPixel(HDC hdc, INT x, INT y, COLORREF color) {
  using namespace win16;
  uint32_t* at = PixelAt(hdc, x, y);
  if (at == nullptr) return kNoPixel;
  *at = PixelOf(color);
  return ColorOfPixel(*at);
}

COLORREF GetPixel(HDC hdc, INT x, INT y) {
  using namespace win16;
  const uint32_t* at = PixelAt(hdc, x, y);
  return at == nullptr ? kNoPixel : ColorOfPixel(*at);
}

BOOL PatBlt(HDC hdc, INT x, INT y, INT width, INT height, DWORD rop) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  const DrawTarget* target = dc == nullptr ? nullptr : TargetOf(*dc);
  if (target == nullptr) return FALSE;
  const DrawTarget& t = *target;
  // A negative extent reaches left or up from the point.
  const int l = width < 0 ? x + width : x;
  const int tp = height < 0 ? y + height : y;
  const PixelRect r = ClientToSurface(t, l, tp, l + std::abs(width), tp + std::abs(height));
  uint32_t brush = 0;
  switch (rop) {
    case PATCOPY:
      if (BrushPixel(dc->brush, &brush)) FillPixels(*t.surface, r, brush);
      return TRUE;
    case PATINVERT:
      if (BrushPixel(dc->brush, &brush)) XorPixels(*t.surface, r, brush);
      return TRUE;
    case DSTINVERT:
      XorPixels(*t.surface, r, 0x00FFFFFF);
      return TRUE;
    case BLACKNESS:
      FillPixels(*t.surface, r, 0);
      return TRUE;
    case WHITENESS:
      FillPixels(*t.surface, r, 0x00FFFFFF);
      return TRUE;
    default:
      return FALSE;
  }
}

void InvertRect(HDC hdc, const RECT* rect) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  const DrawTarget* t = dc == nullptr || rect == nullptr ? nullptr : TargetOf(*dc);
  if (t == nullptr) return;
  XorPixels(*t->surface, ClientToSurface(*t, rect->left, rect->top, rect->right, rect->bottom),
            0x00FFFFFF);
}
