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

bool ParseCursorFile(const BYTE* data, DWORD size, CursorShape* shape) {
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
  WORD bitCount = Word(dib + 14);
  DWORD compression = Dword(dib + 16);
  DWORD colorsUsed = Dword(dib + 32);
  if (headerSize < kInfoHeaderSize || bitCount != 1 || compression != 0) return false;
  if (width <= 0 || width > kMaxSide || width % 8 != 0) return false;
  if (doubledHeight <= 0 || doubledHeight % 2 != 0 || doubledHeight / 2 > kMaxSide) return false;
  LONG height = doubledHeight / 2;
  DWORD colors = colorsUsed == 0 ? 2 : colorsUsed;
  if (colors > 2) return false;
  size_t stride = static_cast<size_t>((width + 31) / 32 * 4);
  size_t paletteAt = headerSize;
  size_t xorAt = paletteAt + colors * 4;
  size_t andAt = xorAt + stride * static_cast<size_t>(height);
  if (andAt + stride * static_cast<size_t>(height) > imageSize) return false;

  const BYTE* palette = dib + paletteAt;
  bool light[2] = {IsLight(palette), colors > 1 && IsLight(palette + 4)};
  std::memset(shape, 0, sizeof *shape);
  shape->width = static_cast<SHORT>(width);
  shape->height = static_cast<SHORT>(height);
  shape->hotX = static_cast<SHORT>(Word(entry + 4));
  shape->hotY = static_cast<SHORT>(Word(entry + 6));
  size_t rowBytes = static_cast<size_t>(width / 8);
  for (LONG y = 0; y < height; ++y) {
    size_t fileRow = static_cast<size_t>(height - 1 - y);  // the file keeps rows bottom-up
    const BYTE* xorRow = dib + xorAt + fileRow * stride;
    const BYTE* andRow = dib + andAt + fileRow * stride;
    BYTE* outXor = shape->xorMask + static_cast<size_t>(y) * rowBytes;
    BYTE* outAnd = shape->andMask + static_cast<size_t>(y) * rowBytes;
    std::memcpy(outAnd, andRow, rowBytes);
    for (LONG x = 0; x < width; ++x) SetBit(outXor, x, light[Bit(xorRow, x) ? 1 : 0]);
  }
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
