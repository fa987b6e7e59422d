// Pens, brushes and bitmaps, and the stock objects. They share GDI's handle space with the
// fonts: their handles lie between the fonts' (same start, same step, offset by two), so a
// handle names one object of one kind only.
#include <cstring>
#include <memory>
#include <vector>

#include "../src/handle_table.h"
#include "gdi_state.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/paint.h"

namespace win16 {
namespace {

// Makes, finds, describes and deletes the display objects. Pens, brushes and bitmaps start in
// NewObject, get their fields from the calling function, and pass through Add, which moves them
// into the handle table and counts them unless they are stock. Deletion takes the object out of
// the table again and puts it on the spare list, where NewObject looks before it allocates. Stock
// objects are built at the first request for their index and then stay in the table.
constexpr WORD kFirstDisplayObject = 0x4002;
constexpr WORD kDisplayObjectStep = 4;
// One slot for each index from 0 to SYSTEM_FONT, so an index that passes GetStockObject's range
// check can be used on the array directly.
constexpr INT kStockCount = SYSTEM_FONT + 1;

// The table is built at the first call, so it is ready whenever another file's code asks for it.
HandleTable<DisplayObject>& Objects() {
  static HandleTable<DisplayObject> objects(kFirstDisplayObject, kDisplayObjectStep);
  return objects;
}

// Deleted objects kept for the next ones, so that a control that makes a pen and a brush at
// each paint allocates nothing once it has painted.
std::vector<std::unique_ptr<DisplayObject>>& Spares() {
  static std::vector<std::unique_ptr<DisplayObject>> spares;
  return spares;
}

std::unique_ptr<DisplayObject> NewObject(DisplayKind kind) {
  std::unique_ptr<DisplayObject> o;
  if (Spares().empty()) {
    o = std::make_unique<DisplayObject>();
  } else {
    o = std::move(Spares().back());
    Spares().pop_back();
    // The buffer has to leave the object before the reset below, which would otherwise free it.
    // Clearing it afterwards drops the old pixels, so a pen made from a deleted bitmap holds spare
    // capacity but no pixels.
    std::vector<uint32_t> pixels = std::move(o->pixels);  // keeps its capacity
    *o = DisplayObject{};
    pixels.clear();
    o->pixels = std::move(pixels);
  }
  o->kind = kind;
  return o;
}

LiveCounter gPens("pens");
LiveCounter gBrushes("brushes");
LiveCounter gBitmaps("bitmaps");

// The default case stands for bitmaps. The only font is a stock object, and those are never
// counted.
LiveCounter& CounterOf(DisplayKind kind) {
  switch (kind) {
    case DisplayKind::Pen:
      return gPens;
    case DisplayKind::Brush:
      return gBrushes;
    default:
      return gBitmaps;
  }
}

// Kind and stock flag are read first because the object belongs to the table after the move. Only
// an object that got a handle is counted, and DeleteDisplayObject skips stock objects too, which
// keeps the counters balanced.
HGDIOBJ Add(std::unique_ptr<DisplayObject> object) {
  const DisplayKind kind = object->kind;
  const bool stock = object->stock;
  HGDIOBJ h = Objects().Add(std::move(object));
  if (h != 0 && !stock) CounterOf(kind).Add();
  return h;
}

std::unique_ptr<DisplayObject> NewPen(INT style, INT width, COLORREF color) {
  auto pen = NewObject(DisplayKind::Pen);
  pen->penStyle = style;
  // A width of 0 or less becomes 1, so drawing code can rely on at least one pixel.
  pen->penWidth = width < 1 ? 1 : width;
  pen->color = color;
  pen->empty = style == PS_NULL;
  return pen;
}

std::unique_ptr<DisplayObject> NewBrush(COLORREF color, bool empty) {
  auto brush = NewObject(DisplayKind::Brush);
  brush->color = color;
  brush->empty = empty;
  return brush;
}

// The system font: DejaVu Sans Bold in a 16-pixel cell, the size and weight of the Windows 3.1
// system font on a VGA screen.
std::unique_ptr<DisplayObject> NewSystemFont() {
  auto font = std::make_unique<DisplayObject>();
  font->kind = DisplayKind::Font;
  font->font.lfHeight = 16;
  font->font.lfWeight = FW_BOLD;
  // The copy stops one short of the field's size, and the zeroed LOGFONT supplies the terminator.
  std::strncpy(font->font.lfFaceName, "DejaVu Sans", LF_FACESIZE - 1);
  return font;
}

std::unique_ptr<DisplayObject> NewStock(INT index) {
  switch (index) {
    case WHITE_BRUSH:
      return NewBrush(RGB(255, 255, 255), false);
    case LTGRAY_BRUSH:
      return NewBrush(RGB(192, 192, 192), false);
    case GRAY_BRUSH:
      return NewBrush(RGB(128, 128, 128), false);
    case DKGRAY_BRUSH:
      return NewBrush(RGB(64, 64, 64), false);
    case BLACK_BRUSH:
      return NewBrush(RGB(0, 0, 0), false);
    case NULL_BRUSH:
      return NewBrush(0, true);
    case WHITE_PEN:
      return NewPen(PS_SOLID, 1, RGB(255, 255, 255));
    case BLACK_PEN:
      return NewPen(PS_SOLID, 1, RGB(0, 0, 0));
    case NULL_PEN:
      return NewPen(PS_NULL, 1, 0);
    case SYSTEM_FONT:
      return NewSystemFont();
    default:
      // An index in range but without an object here; GetStockObject answers it with 0.
      return nullptr;
  }
}

// One row of a bitmap's bits, in the layout CreateBitmap takes, as pixels.
void ReadRow(const BYTE* row, int width, UINT bitsPixel, uint32_t* out) {
  for (int x = 0; x < width; ++x) {
    if (bitsPixel == 1) {
      // The highest bit is the leftmost pixel: x = 10 reads byte 1 with mask 0x20. A set bit is
      // white, a clear one black.
      out[x] = (row[x / 8] & (0x80 >> (x % 8))) != 0 ? 0x00FFFFFFu : 0u;
    } else {
      const BYTE* p = row + static_cast<ptrdiff_t>(x) * 4;
      // Bytes lie blue, green, red, and the fourth is ignored: 0x10, 0x20, 0x30 give 0x00302010.
      out[x] = (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[1]) << 8) | p[0];
    }
  }
}

}  // namespace

DisplayObject* FindDisplayObject(HGDIOBJ handle) {
  return Objects().Find(handle);
}

BOOL DeleteDisplayObject(HGDIOBJ handle) {
  DisplayObject* o = Objects().Find(handle);
  if (o == nullptr) return FALSE;
  if (o->stock) return TRUE;  // stock objects outlive every DeleteObject
  const DisplayKind kind = o->kind;
  // The handle stops resolving here, while the object lives on as a spare with its pixel buffer.
  Spares().push_back(Objects().Remove(handle));
  CounterOf(kind).Remove();
  return TRUE;
}

// A null buffer asks for the full size. Otherwise at most size bytes are copied and their count
// returned, so a short buffer gets a cut-off description.
INT GetDisplayObject(HGDIOBJ handle, INT size, void* buffer) {
  const DisplayObject* o = Objects().Find(handle);
  if (o == nullptr) return 0;
  if (o->kind == DisplayKind::Font) {
    const auto full = static_cast<INT>(sizeof(LOGFONT));
    if (buffer == nullptr) return full;
    const INT n = size < full ? size : full;
    if (n <= 0) return 0;
    std::memcpy(buffer, &o->font, static_cast<size_t>(n));
    return n;
  }
  if (o->kind != DisplayKind::Bitmap) return 0;
  // Rows are padded to whole 16-bit words: 17 pixels at 1 bit take 2 words, so 4 bytes.
  const auto rowBytes = static_cast<INT>(((o->width * o->bitsPixel + 15) / 16) * 2);
  BITMAP bm{0, static_cast<INT>(o->width), static_cast<INT>(o->height), rowBytes, 1, o->bitsPixel,
            0};
  const auto full = static_cast<INT>(sizeof bm);
  if (buffer == nullptr) return full;
  const INT n = size < full ? size : full;
  if (n <= 0) return 0;
  std::memcpy(buffer, &bm, static_cast<size_t>(n));
  return n;
}

}  // namespace win16

HPEN CreatePen(INT style, INT width, COLORREF color) {
  return win16::Add(win16::NewPen(style, width, color));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  return win16::Add(win16::NewBrush(color, false));
}

HBITMAP CreateBitmap(INT width, INT height, UINT planes, UINT bitsPerPixel, const void* bits) {
  using namespace win16;
  if (width <= 0 || height <= 0 || planes != 1) return 0;
  if (bitsPerPixel != 1 && bitsPerPixel != 32) return 0;
  auto bitmap = NewObject(DisplayKind::Bitmap);
  bitmap->width = width;
  bitmap->height = height;
  bitmap->bitsPixel = static_cast<BYTE>(bitsPerPixel);
  // Without bits the bitmap stays at these zeros, which is black. A spare's capacity is used again
  // if it is large enough.
  bitmap->pixels.assign(static_cast<size_t>(width) * height, 0);
  if (bits != nullptr) {
    // The same word padding as GetDisplayObject reports, so the caller's rows must be laid out
    // that way.
    const size_t rowBytes = static_cast<size_t>((width * bitsPerPixel + 15) / 16) * 2;
    const auto* row = static_cast<const BYTE*>(bits);
    for (int y = 0; y < height; ++y, row += rowBytes) {
      ReadRow(row, width, bitsPerPixel, bitmap->pixels.data() + static_cast<size_t>(y) * width);
    }
  }
  return Add(std::move(bitmap));
}

HGDIOBJ GetStockObject(INT index) {
  using namespace win16;
  static HGDIOBJ stock[kStockCount] = {};
  if (index < 0 || index >= kStockCount) return 0;
  if (stock[index] == 0) {
    std::unique_ptr<DisplayObject> o = NewStock(index);
    if (o == nullptr) return 0;
    // Must be set before Add, which reads it to leave the object uncounted; later it makes
    // DeleteDisplayObject keep the object.
    o->stock = true;
    // If Add gives 0 the slot stays empty, and the next call tries again.
    stock[index] = Add(std::move(o));
  }
  return stock[index];
}
