// The platform's own display services: what a window shows, the caret as an observer sees
// it, screenshots. Nothing here exists on a real Windows; the host, the demo and tests use it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "win16/types.h"

namespace win16 {

// A window's picture, as its top-level window's surface shows it with the caret XORed in when
// the caret is in the visible phase of its blink: rows top to bottom, 0x00RRGGBB a pixel.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// The picture of a window's client area; empty for a window that does not exist.
WIN16_EXT Picture CaptureWindow(HWND hwnd);
// Writes the window's picture as a PNG file; false when the window or the file fails.
WIN16_EXT bool SaveWindowPng(HWND hwnd, const char* path);
// A picture as the bytes of a PNG file (8-bit RGB); false when it is empty or cannot be made.
// The one PNG writer of the program: screenshots of windows and the demo window's picture.
WIN16_EXT bool EncodePng(const Picture& picture, std::string* png);

// How many drawing calls have reached a surface so far: a display that shows the surfaces
// copies them again only when this has moved (or the caret or the windows changed).
WIN16_EXT uint64_t DrawCount();

struct CaretState {
  HWND owner = 0;  // 0 while no caret exists
  SHORT x = 0, y = 0;
  SHORT width = 0, height = 0;
  HBITMAP bitmap = 0;
  int hideCount = 0;  // 0: shown
  UINT blinkTime = 0;
  bool on = false;  // shown and in the visible phase of the blink now
};
WIN16_EXT CaretState GetCaretState();

// How far the ink of any character of the font selected into a context can reach out of the
// character's cell, in pixels: before the pen position and past the pen position plus the
// advance. A caller that knows where each character of a run lands can leave out the ones
// farther than that from the clip, which draw nothing there. {0, 0} for a context that does
// not exist.
struct TextInkReach {
  int left = 0;
  int right = 0;
};
WIN16_EXT TextInkReach InkReachOfText(HDC hdc);

// Whether the pixels a program drew may have changed since it looked: `draws` and `layout` move
// at every drawing call that reaches any surface and at every change that can move or drop
// pixels (a window made, destroyed, moved, sized, shown, hidden or restyled, a surface
// dropped), so a program that finds both as it left them after its own drawing knows that
// every pixel it drew is still there. `window` is the window the context draws into (0 for no
// context), and `whole` says that the context's clip holds all of that window that shows, as a
// window context's and a paint context's of the whole window do.
struct DrawingStamp {
  uint64_t draws = 0;
  uint32_t layout = 0;
  HWND window = 0;
  bool whole = false;
};
WIN16_EXT DrawingStamp StampOfDrawing(HDC hdc);

// Whether a drawing call after the one `draws` counted may have reached a pixel of what shows
// of the window: false when every call since drew on another surface or through a clip that
// keeps clear of the window. With the layout as the stamp left it, a window that finds this
// false after its own drawing knows every pixel it drew is still there.
WIN16_EXT bool WindowDrawnOverSince(HWND window, uint64_t draws);

// Frees whatever the clipboard holds and closes it: the fresh start of a test or a program.
WIN16_EXT void ClearClipboard();

// A COLORREF, or a system colour when its top bit is set (the index in the low byte), as a
// surface pixel 0x00RRGGBB.
WIN16_EXT uint32_t PixelOfColor(COLORREF color);
// The COLORREF of a surface pixel.
WIN16_EXT COLORREF ColorOfPixel(uint32_t pixel);

}  // namespace win16
