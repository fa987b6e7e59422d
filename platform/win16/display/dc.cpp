// Device contexts of windows. A context names its window, not a place: where it draws is worked
// out again whenever the windows' layout changed since its last call, so a context stays right
// while its window moves. Released contexts are kept for reuse, so that a window drawn again
// and again allocates nothing.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "../src/gdi_objects.h"
#include "../src/handle_table.h"
#include "../src/windows.h"
#include "gdi_state.h"
#include "win16/display.h"
#include "win16/live_objects.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace win16 {
namespace {

constexpr WORD kFirstDc = 0x2000;
constexpr WORD kDcStep = 2;

std::vector<std::unique_ptr<DeviceContext>>& Spares() {
  static std::vector<std::unique_ptr<DeviceContext>> spares;
  return spares;
}

LiveCounter gDcs("device contexts");

}  // namespace

constinit HandleTable<DeviceContext> gDeviceContexts(kFirstDc, kDcStep);
uint64_t gDrawCalls = 0;
RecentDrawing gRecentDrawing;

HDC MakeDc(HWND hwnd, bool forPaint, const RECT& paintClip) {
  if (!IsWindow(hwnd)) return 0;
  std::unique_ptr<DeviceContext> dc;
  if (!Spares().empty()) {
    dc = std::move(Spares().back());
    Spares().pop_back();
  } else {
    dc = std::make_unique<DeviceContext>();
  }
  *dc = DeviceContext{};
  dc->hwnd = hwnd;
  dc->forPaint = forPaint;
  dc->paintClip = paintClip;
  dc->pen = GetStockObject(BLACK_PEN);
  dc->brush = GetStockObject(WHITE_BRUSH);
  dc->font = GetStockObject(SYSTEM_FONT);
  dc->textColor = RGB(0, 0, 0);
  dc->bkColor = RGB(255, 255, 255);
  HDC h = gDeviceContexts.Add(std::move(dc));
  if (h != 0) gDcs.Add();
  return h;
}

void FreeDc(HDC hdc) {
  std::unique_ptr<DeviceContext> dc = gDeviceContexts.Remove(hdc);
  if (!dc) return;
  gDcs.Remove();
  Spares().push_back(std::move(dc));
}

namespace {

// Where a window's contexts draw before any paint clip, kept for the window drawn last while the
// layout generation stands still: the control redrawn at every key gets a new context each
// time, and would otherwise walk up to its top-level window and look up its surface again.
// Whatever could change the answer (a window made, destroyed, moved, sized, shown, hidden or
// restyled, a surface dropped) moves the generation.
struct WindowTarget {
  HWND hwnd = 0;
  uint32_t generation = 0;
  bool found = false;  // the window exists and has a surface
  DrawTarget target;
};

WindowTarget& LastWindowTarget() {
  static WindowTarget last;
  return last;
}

const WindowTarget& WindowTargetOf(HWND hwnd, uint32_t generation) {
  WindowTarget& last = LastWindowTarget();
  if (last.hwnd == hwnd && last.generation == generation) return last;
  last = WindowTarget{hwnd, generation, false, DrawTarget{}};
  Placement place;
  if (!PlaceWindow(hwnd, &place)) return last;
  Surface* surface = SurfaceOf(place.top);
  if (surface == nullptr) return last;
  last.found = true;
  last.target.surface = surface;
  last.target.originX = place.originX;
  last.target.originY = place.originY;
  last.target.clip = Intersect(place.visible, PixelRect{0, 0, surface->width, surface->height});
  return last;
}

// Where the context draws, from the windows as they are placed now.
bool WorkOutTarget(const DeviceContext& dc, uint32_t generation, DrawTarget* target) {
  const WindowTarget& w = WindowTargetOf(dc.hwnd, generation);
  if (!w.found) return false;
  *target = w.target;
  if (dc.forPaint) {
    const RECT& r = dc.paintClip;
    target->clip =
        Intersect(target->clip, PixelRect{r.left + target->originX, r.top + target->originY,
                                          r.right + target->originX, r.bottom + target->originY});
  }
  return !target->clip.empty();
}

[[gnu::target("avx2")]] void FillWideRowsBy8(uint32_t* row, size_t width, size_t rows,
                                             size_t stride, uint32_t pixel) {
  using Octet = uint32_t __attribute__((vector_size(32)));
  const Octet octet = {pixel, pixel, pixel, pixel, pixel, pixel, pixel, pixel};
  for (size_t y = 0; y < rows; ++y, row += stride) {
    size_t x = 0;
    for (; x + 8 <= width; x += 8) std::memcpy(row + x, &octet, sizeof octet);
    // The last few, overlapping pixels that already hold the colour.
    if (x < width) std::memcpy(row + width - 8, &octet, sizeof octet);
  }
}

bool HasWideStores() {
  static const bool wide = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return wide;
}

}  // namespace

void FillWideRows(uint32_t* row, size_t width, size_t rows, size_t stride, uint32_t pixel) {
  if (HasWideStores()) {
    FillWideRowsBy8(row, width, rows, stride, pixel);
    return;
  }
  for (size_t y = 0; y < rows; ++y, row += stride) FillRow(row, width, pixel);
}

uint64_t DrawCount() {
  return gDrawCalls;
}

void RefreshTarget(const DeviceContext& dc) {
  const uint32_t generation = WindowLayoutGeneration();
  dc.targetDrawable = WorkOutTarget(dc, generation, &dc.target);
  dc.targetGeneration = generation;
}

DrawingStamp StampOfDrawing(HDC hdc) {
  DrawingStamp stamp{gDrawCalls, WindowLayoutGeneration(), 0, false};
  const DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return stamp;
  stamp.window = dc->hwnd;
  if (!dc->forPaint) {
    stamp.whole = true;
    return stamp;
  }
  const WindowTarget& w = WindowTargetOf(dc->hwnd, stamp.layout);
  if (!w.found) return stamp;
  const PixelRect& shows = w.target.clip;
  const RECT& r = dc->paintClip;
  const int x = w.target.originX;
  const int y = w.target.originY;
  stamp.whole = r.left + x <= shows.left && r.top + y <= shows.top && r.right + x >= shows.right &&
                r.bottom + y >= shows.bottom;
  return stamp;
}

bool WindowDrawnOverSince(HWND window, uint64_t draws) {
  if (draws == gDrawCalls) return false;
  const RecentDrawing& r = gRecentDrawing;
  const WindowTarget& w = WindowTargetOf(window, WindowLayoutGeneration());
  if (!w.found) return true;
  const PixelRect& shows = w.target.clip;
  size_t at = r.newest;
  for (size_t seen = 0; seen < r.count; ++seen) {
    const DrawnRegion& e = r.entries[at];
    if (e.last <= draws) return false;
    if (e.surface == w.target.surface && !Intersect(e.rect, shows).empty()) return true;
    at = (at + RecentDrawing::kEntries - 1) % RecentDrawing::kEntries;
  }
  // Every entry is newer than the look: what the given-way ones covered is not known.
  return r.forgottenLast > draws || r.count == 0;
}

void XorPixels(Surface& s, const PixelRect& r, uint32_t mask) {
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = s.pixels.data() + static_cast<size_t>(y) * s.width;
    for (int x = r.left; x < r.right; ++x) row[x] ^= mask;
  }
}

}  // namespace win16

HDC GetDC(HWND hwnd) {
  return win16::MakeDc(hwnd, false, RECT{});
}

INT ReleaseDC(HWND hwnd, HDC hdc) {
  const win16::DeviceContext* dc = win16::FindDc(hdc);
  // A paint context is EndPaint's to release.
  if (dc == nullptr || dc->forPaint || (hwnd != 0 && dc->hwnd != hwnd)) return 0;
  win16::FreeDc(hdc);
  return 1;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  using namespace win16;
  DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || object == 0) return 0;
  HGDIOBJ* slot = nullptr;
  if (const DisplayObject* o = FindDisplayObject(object)) {
    if (o->kind == DisplayKind::Pen) slot = &dc->pen;
    if (o->kind == DisplayKind::Brush) slot = &dc->brush;
    if (o->kind == DisplayKind::Font) slot = &dc->font;
  } else if (FindLogicalFont(object) != nullptr) {
    slot = &dc->font;
  }
  if (slot == nullptr) return 0;
  HGDIOBJ previous = *slot;
  *slot = object;
  return previous;
}

COLORREF SetTextColor(HDC hdc, COLORREF color) {
  win16::DeviceContext* dc = win16::FindDc(hdc);
  if (dc == nullptr) return 0;
  COLORREF previous = dc->textColor;
  dc->textColor = color;
  return previous;
}

COLORREF GetTextColor(HDC hdc) {
  const win16::DeviceContext* dc = win16::FindDc(hdc);
  return dc == nullptr ? 0 : dc->textColor;
}

COLORREF SetBkColor(HDC hdc, COLORREF color) {
  win16::DeviceContext* dc = win16::FindDc(hdc);
  if (dc == nullptr) return 0;
  COLORREF previous = dc->bkColor;
  dc->bkColor = color;
  return previous;
}

COLORREF GetBkColor(HDC hdc) {
  const win16::DeviceContext* dc = win16::FindDc(hdc);
  return dc == nullptr ? 0 : dc->bkColor;
}

INT SetBkMode(HDC hdc, INT mode) {
  win16::DeviceContext* dc = win16::FindDc(hdc);
  if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  INT previous = dc->bkMode;
  dc->bkMode = mode;
  return previous;
}

INT GetBkMode(HDC hdc) {
  const win16::DeviceContext* dc = win16::FindDc(hdc);
  return dc == nullptr ? 0 : dc->bkMode;
}
