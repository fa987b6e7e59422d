// System colours with the defaults of Windows 3.1, and the two colour forms: COLORREF
// (0x00BBGGRR, or a system colour index with the top bit set) and surface pixels (0x00RRGGBB).
#include "win16/display.h"
#include "win16/gdi.h"
#include "win16/paint.h"

namespace {

constexpr COLORREF kDefaults[] = {
    RGB(192, 192, 192),  // scroll bar
    RGB(192, 192, 192),  // desktop
    RGB(0, 0, 128),      // active caption
    RGB(255, 255, 255),  // inactive caption
    RGB(255, 255, 255),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(255, 255, 255),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlighted text
    RGB(192, 192, 192),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(0, 0, 0),        // inactive caption text
    RGB(255, 255, 255),  // button highlight
};
constexpr INT kSysColorCount = static_cast<INT>(sizeof kDefaults / sizeof kDefaults[0]);

}  // namespace

COLORREF GetSysColor(INT index) {
  if (index < 0 || index >= kSysColorCount) return 0;
  return kDefaults[index];
}

namespace win16 {

uint32_t PixelOfColor(COLORREF color) {
  if ((color & 0x80000000u) != 0) color = GetSysColor(static_cast<INT>(color & 0xFF));
  return (static_cast<uint32_t>(GetRValue(color)) << 16) |
         (static_cast<uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

COLORREF ColorOfPixel(uint32_t pixel) {
  return RGB(static_cast<BYTE>(pixel >> 16), static_cast<BYTE>(pixel >> 8),
             static_cast<BYTE>(pixel));
}

}  // namespace win16
