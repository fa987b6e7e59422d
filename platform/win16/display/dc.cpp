// Device contexts of windows. A context names its window, not a place: where it draws is found
// at each call, so a context stays right while its window moves. Released contexts are kept
// for reuse, so that a window drawn again and again allocates nothing.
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

HandleTable<DeviceContext>& Dcs() {
  static HandleTable<DeviceContext> dcs(kFirstDc, kDcStep);
  return dcs;
}

std::vector<std::unique_ptr<DeviceContext>>& Spares() {
  static std::vector<std::unique_ptr<DeviceContext>> spares;
  return spares;
}

LiveCounter gDcs("device contexts");

uint64_t& Draws() {
  static uint64_t draws = 0;
  return draws;
}

}  // namespace

DeviceContext* FindDc(HDC hdc) {
  return Dcs().Find(hdc);
}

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
  HDC h = Dcs().Add(std::move(dc));
  if (h != 0) gDcs.Add();
  return h;
}

void FreeDc(HDC hdc) {
  std::unique_ptr<DeviceContext> dc = Dcs().Remove(hdc);
  if (!dc) return;
  gDcs.Remove();
  Spares().push_back(std::move(dc));
}

namespace {

// Where the context draws, from the windows as they are placed now.
bool WorkOutTarget(const DeviceContext& dc, DrawTarget* target) {
  Placement place;
  if (!PlaceWindow(dc.hwnd, &place)) return false;
  Surface* surface = SurfaceOf(place.top);
  if (surface == nullptr) return false;
  target->surface = surface;
  target->originX = place.originX;
  target->originY = place.originY;
  PixelRect clip = Intersect(place.visible, PixelRect{0, 0, surface->width, surface->height});
  if (dc.forPaint) {
    const RECT& r = dc.paintClip;
    clip = Intersect(clip, PixelRect{r.left + place.originX, r.top + place.originY,
                                     r.right + place.originX, r.bottom + place.originY});
  }
  target->clip = clip;
  return !clip.empty();
}

}  // namespace

uint64_t DrawCount() {
  return Draws();
}

bool TargetOf(const DeviceContext& dc, DrawTarget* target) {
  const uint32_t generation = WindowLayoutGeneration();
  if (dc.targetGeneration != generation) {
    dc.targetDrawable = WorkOutTarget(dc, &dc.target);
    dc.targetGeneration = generation;
  }
  *target = dc.target;
  if (!dc.targetDrawable) return false;
  ++Draws();
  return true;
}

PixelRect ClientToSurface(const DrawTarget& t, int left, int top, int right, int bottom) {
  return Intersect(
      t.clip, PixelRect{left + t.originX, top + t.originY, right + t.originX, bottom + t.originY});
}

// Narrow stretches, the edges and lines that most calls fill, are stored pixel by pixel; a
// wide one has its first row filled by doubling what is filled already and the other rows
// copied from it: a few block copies in place of a store per pixel.
void FillPixels(Surface& s, const PixelRect& r, uint32_t pixel) {
  if (r.empty()) return;
  constexpr size_t kNarrow = 16;
  const auto width = static_cast<size_t>(r.right - r.left);
  uint32_t* first = s.pixels.data() + static_cast<size_t>(r.top) * s.width + r.left;
  const auto rows = static_cast<size_t>(r.bottom - r.top);
  if (width <= kNarrow) {
    for (size_t y = 0; y < rows; ++y) {
      uint32_t* row = first + y * s.width;
      for (size_t x = 0; x < width; ++x) row[x] = pixel;
    }
    return;
  }
  for (size_t x = 0; x < kNarrow; ++x) first[x] = pixel;
  for (size_t done = kNarrow; done < width;) {
    const size_t more = std::min(done, width - done);
    std::memcpy(first + done, first, more * sizeof(uint32_t));
    done += more;
  }
  for (size_t y = 1; y < rows; ++y) {
    std::memcpy(first + y * s.width, first, width * sizeof(uint32_t));
  }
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
