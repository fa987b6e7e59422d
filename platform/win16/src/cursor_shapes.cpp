// Cursor shapes. A .cur file is an icon directory of type 2 whose entries carry the hot spot,
// each pointing at a device-independent bitmap of doubled height: a 2-colour palette, the XOR
// mask, then the AND mask, rows bottom-up, each padded to 4 bytes.
#include <cstring>

#include "cursor_shapes.h"

namespace win16 {
namespace {

constexpr WORD kCursorDirectoryType = 2;
constexpr size_t kDirectorySize = 6;
constexpr size_t kEntrySize = 16;
constexpr DWORD kInfoHeaderSize = 40;
constexpr LONG kMaxSide = 32;
constexpr WORD kSystemArrow = 32512;
constexpr WORD kSystemIBeam = 32513;

WORD Word(const BYTE* p) {
  return static_cast<WORD>(p[0] | (p[1] << 8));
}
DWORD Dword(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
         (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24);
}

bool Bit(const BYTE* row, int x) {
  return (row[x / 8] >> (7 - x % 8)) & 1;
}
void SetBit(BYTE* row, int x, bool on) {
  BYTE mask = static_cast<BYTE>(0x80 >> (x % 8));
  row[x / 8] = static_cast<BYTE>(on ? (row[x / 8] | mask) : (row[x / 8] & ~mask));
}

// Whether a palette colour shows as white rather than black.
bool IsLight(const BYTE* rgbQuad) {
  return rgbQuad[0] + rgbQuad[1] + rgbQuad[2] > 3 * 127;
}

}  // namespace

namespace {

// Where the parts of a cursor file's first image lie, checked against the file's size.
struct CursorImage {
  const BYTE* entry = nullptr;  // its directory entry, with the hot spot
  const BYTE* dib = nullptr;
  LONG width = 0;
  LONG height = 0;  // half the DIB's doubled height
  size_t stride = 0;
  size_t xorAt = 0;  // from the start of the DIB
  size_t andAt = 0;
  bool light[2] = {false, false};  // which palette entries show white
};

bool LocateImage(const BYTE* data, DWORD size, CursorImage* image) {
  if (data == nullptr || size < kDirectorySize + kEntrySize) return false;
  if (Word(data) != 0 || Word(data + 2) != kCursorDirectoryType || Word(data + 4) == 0) {
    return false;
  }
  const BYTE* entry = data + kDirectorySize;
  DWORD imageSize = Dword(entry + 8);
  DWORD imageAt = Dword(entry + 12);
  if (imageAt > size || imageSize > size - imageAt || imageSize < kInfoHeaderSize) return false;
  const BYTE* dib = data + imageAt;
  DWORD headerSize = Dword(dib);
  auto width = static_cast<LONG>(Dword(dib + 4));
  auto doubledHeight = static_cast<LONG>(Dword(dib + 8));
  DWORD colors = Dword(dib + 32) == 0 ? 2 : Dword(dib + 32);
  if (headerSize < kInfoHeaderSize || Word(dib + 14) != 1 || Dword(dib + 16) != 0) return false;
  if (width <= 0 || width > kMaxSide || width % 8 != 0 || colors > 2) return false;
  if (doubledHeight <= 0 || doubledHeight % 2 != 0 || doubledHeight / 2 > kMaxSide) return false;
  image->entry = entry;
  image->dib = dib;
  image->width = width;
  image->height = doubledHeight / 2;
  image->stride = static_cast<size_t>((width + 31) / 32 * 4);
  image->xorAt = headerSize + colors * 4;
  image->andAt = image->xorAt + image->stride * static_cast<size_t>(image->height);
  if (image->andAt + image->stride * static_cast<size_t>(image->height) > imageSize) return false;
  image->light[0] = IsLight(dib + headerSize);
  image->light[1] = colors > 1 && IsLight(dib + headerSize + 4);
  return true;
}

// The masks turned top-down; XOR bits say white through the image's own palette.
void CopyMasks(const CursorImage& image, CursorShape* shape) {
  size_t rowBytes = static_cast<size_t>(image.width / 8);
  for (LONG y = 0; y < image.height; ++y) {
    size_t fileRow = static_cast<size_t>(image.height - 1 - y);  // the file keeps rows bottom-up
    const BYTE* xorRow = image.dib + image.xorAt + fileRow * image.stride;
    const BYTE* andRow = image.dib + image.andAt + fileRow * image.stride;
    BYTE* outXor = shape->xorMask + static_cast<size_t>(y) * rowBytes;
    std::memcpy(shape->andMask + static_cast<size_t>(y) * rowBytes, andRow, rowBytes);
    for (LONG x = 0; x < image.width; ++x) SetBit(outXor, x, image.light[Bit(xorRow, x) ? 1 : 0]);
  }
}

}  // namespace

bool ParseCursorFile(const BYTE* data, DWORD size, CursorShape* shape) {
  CursorImage image;
  if (!LocateImage(data, size, &image)) return false;
  std::memset(shape, 0, sizeof *shape);
  shape->width = static_cast<SHORT>(image.width);
  shape->height = static_cast<SHORT>(image.height);
  shape->hotX = static_cast<SHORT>(Word(image.entry + 4));
  shape->hotY = static_cast<SHORT>(Word(image.entry + 6));
  CopyMasks(image, shape);
  return true;
}

bool SystemCursorShape(WORD systemId, CursorShape* shape) {
  if (systemId != kSystemArrow && systemId != kSystemIBeam) return false;
  std::memset(shape, 0, sizeof *shape);
  shape->width = kMaxSide;
  shape->height = kMaxSide;
  shape->systemId = systemId;
  constexpr int kRowBytes = kMaxSide / 8;
  std::memset(shape->andMask, 0xFF, sizeof shape->andMask);  // transparent everywhere first
  for (int y = 0; y < kMaxSide; ++y) {
    BYTE* andRow = shape->andMask + y * kRowBytes;
    BYTE* xorRow = shape->xorMask + y * kRowBytes;
    for (int x = 0; x < kMaxSide; ++x) {
      if (systemId == kSystemArrow) {
        // A white arrow head with a black edge, then a short stem, pointing at (0, 0).
        bool head = y < 16 && x <= y / 2 + y / 4;
        bool stem = y >= 12 && y < 21 && x >= 4 && x < 7 && x <= y - 8;
        if (!head && !stem) continue;
        bool edge = x == 0 || y == 15 || x == y / 2 + y / 4 || (stem && (x == 4 || x == 6));
        SetBit(andRow, x, false);
        SetBit(xorRow, x, !edge);
      } else {
        // An I-beam that inverts what lies under it.
        bool bar = x == 15 && y >= 6 && y <= 25;
        bool serif = (y == 5 || y == 26) && x >= 12 && x <= 18 && x != 15;
        if (bar || serif) SetBit(xorRow, x, true);
      }
    }
  }
  if (systemId == kSystemIBeam) {
    shape->hotX = 15;
    shape->hotY = 15;
  }
  return true;
}

}  // namespace win16
