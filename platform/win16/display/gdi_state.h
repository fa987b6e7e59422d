// GDI's display objects (pens, brushes, bitmaps, the stock font) and device contexts, as the
// drawing, text and painting files see them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../src/handle_table.h"
#include "../src/windows.h"
#include "surfaces.h"
#include "win16/display.h"
#include "win16/gdi.h"

namespace win16 {

enum class DisplayKind { Pen, Brush, Bitmap, Font };

struct DisplayObject {
  DisplayKind kind = DisplayKind::Pen;
  bool stock = false;
  bool empty = false;  // a null pen or brush draws nothing
  COLORREF color = 0;  // pens and brushes
  INT penStyle = PS_SOLID;
  INT penWidth = 1;
  // Bitmaps: 1 or 32 bits a pixel, the pixels as 0x00RRGGBB.
  int width = 0;
  int height = 0;
  BYTE bitsPixel = 0;
  std::vector<uint32_t> pixels;
  LOGFONT font{};  // the stock font's description
};

// The pen, brush, bitmap or stock font behind a handle; nullptr for any other handle.
DisplayObject* FindDisplayObject(HGDIOBJ handle);
// What DeleteObject and GetObject do for the display's objects.
BOOL DeleteDisplayObject(HGDIOBJ handle);
INT GetDisplayObject(HGDIOBJ handle, INT size, void* buffer);

// Where a context's drawing lands: the surface, the client origin on it and the clip, all in
// surface pixels. Worked out again whenever a window was made, destroyed, moved, sized, shown,
// hidden or restyled since the last drawing call, since windows move between calls.
struct DrawTarget {
  Surface* surface = nullptr;
  int originX = 0;
  int originY = 0;
  PixelRect clip;
};

struct DeviceContext {
  HWND hwnd = 0;
  bool forPaint = false;  // made by BeginPaint
  RECT paintClip{};       // a paint context's update rectangle, client coordinates
  HGDIOBJ pen = 0;
  HGDIOBJ brush = 0;
  HGDIOBJ font = 0;
  COLORREF textColor = 0;
  COLORREF bkColor = 0;
  INT bkMode = OPAQUE;
  int x = 0;  // the current position
  int y = 0;
  // Where it drew last, kept while the windows' layout generation stands still.
  mutable DrawTarget target;
  mutable bool targetDrawable = false;
  mutable uint32_t targetGeneration = 0;
};

// The live contexts by handle, and the drawing calls that reached a surface (dc.cpp). Every
// drawing call looks both up, so they are read here without a call.
extern HandleTable<DeviceContext> gDeviceContexts;
extern uint64_t gDrawCalls;

// Where the latest drawing calls reached, newest last: one entry per run of calls through the
// same clip of the same surface, with the count of the run's last call. So a window can tell
// whether anything drawn since it looked may have touched its own pixels, without counting a
// drawing elsewhere. The oldest entries give way to new ones; what they covered then counts as
// drawn everywhere (dc.cpp).
struct DrawnRegion {
  uint64_t last = 0;
  const Surface* surface = nullptr;
  PixelRect rect;
};
struct RecentDrawing {
  static constexpr size_t kEntries = 128;
  DrawnRegion entries[kEntries];
  size_t newest = 0;           // the index of the newest entry, valid once `count` is above 0
  size_t count = 0;            // entries in use
  uint64_t forgottenLast = 0;  // the latest call of the entries given way
};
extern RecentDrawing gRecentDrawing;

// Notes the drawing call just counted, through this target.
inline void NoteDrawn(const DrawTarget& t) {
  RecentDrawing& r = gRecentDrawing;
  DrawnRegion& newest = r.entries[r.newest];
  if (r.count != 0 && newest.surface == t.surface && newest.rect.left == t.clip.left &&
      newest.rect.top == t.clip.top && newest.rect.right == t.clip.right &&
      newest.rect.bottom == t.clip.bottom) {
    newest.last = gDrawCalls;
    return;
  }
  const size_t next = r.count == 0 ? 0 : (r.newest + 1) % RecentDrawing::kEntries;
  if (r.count == RecentDrawing::kEntries) {
    r.forgottenLast = r.entries[next].last;
  } else {
    ++r.count;
  }
  r.entries[next] = DrawnRegion{gDrawCalls, t.surface, t.clip};
  r.newest = next;
}

inline DeviceContext* FindDc(HDC hdc) {
  return gDeviceContexts.Find(hdc);
}
// A context for a window; 0 when the window does not exist.
HDC MakeDc(HWND hwnd, bool forPaint, const RECT& paintClip);
void FreeDc(HDC hdc);

// Works out where the context draws now, from the windows as they are placed.
void RefreshTarget(const DeviceContext& dc);

// Where the context draws now, counted as a drawing call; nullptr when there is nothing to draw
// into (no window, nothing of it visible). Good until the next call that can move a window.
inline const DrawTarget* TargetOf(const DeviceContext& dc) {
  if (dc.targetGeneration != WindowLayoutGeneration()) RefreshTarget(dc);
  if (!dc.targetDrawable) return nullptr;
  ++gDrawCalls;
  NoteDrawn(dc.target);
  return &dc.target;
}

// The clip of a target narrowed to a rectangle given in client coordinates.
inline PixelRect ClientToSurface(const DrawTarget& t, int left, int top, int right, int bottom) {
  return Intersect(
      t.clip, PixelRect{left + t.originX, top + t.originY, right + t.originX, bottom + t.originY});
}

// A COLORREF as a surface pixel, as PixelOfColor gives it, without a call for a plain colour.
inline uint32_t PixelOf(COLORREF color) {
  if ((color & 0x80000000u) != 0) return PixelOfColor(color);
  return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
}

// A row of pixels in one colour, four at a time.
inline void FillRow(uint32_t* row, size_t width, uint32_t pixel) {
  if (width < 4) {
    for (size_t x = 0; x < width; ++x) row[x] = pixel;
    return;
  }
  using Quad = uint32_t __attribute__((vector_size(16)));
  const Quad quad = {pixel, pixel, pixel, pixel};
  size_t x = 0;
  for (; x + 4 <= width; x += 4) std::memcpy(row + x, &quad, sizeof quad);
  // The last few, overlapping pixels that already hold the colour.
  if (x < width) std::memcpy(row + width - 4, &quad, sizeof quad);
}

// Rows of at least eight pixels in one colour, eight at a time where the processor has 32-byte
// stores (dc.cpp); the wide areas of a picture, a control's background above all.
void FillWideRows(uint32_t* row, size_t width, size_t rows, size_t stride, uint32_t pixel);

// Pixel operations over a surface rectangle already clipped.
inline void FillPixels(Surface& s, const PixelRect& r, uint32_t pixel) {
  if (r.empty()) return;
  const auto width = static_cast<size_t>(r.right - r.left);
  const auto rows = static_cast<size_t>(r.bottom - r.top);
  const auto stride = static_cast<size_t>(s.width);
  uint32_t* row = s.pixels.data() + static_cast<size_t>(r.top) * stride + r.left;
  if (width == 1) {  // an edge's column
    for (size_t y = 0; y < rows; ++y, row += stride) *row = pixel;
    return;
  }
  if (width >= 8) {
    FillWideRows(row, width, rows, stride, pixel);
    return;
  }
  for (size_t y = 0; y < rows; ++y, row += stride) FillRow(row, width, pixel);
}
void XorPixels(Surface& s, const PixelRect& r, uint32_t mask);

}  // namespace win16
