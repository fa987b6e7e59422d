// Pictures of windows and their PNG files: a copy of the window's part of its surface with the
// caret over it, as a screen would show it at this moment of the clock.
#include <png.h>

#include <algorithm>
#include <cstdio>

#include "../src/windows.h"
#include "caret.h"
#include "win16/display.h"
#include "win16/user.h"

namespace win16 {
namespace {

// Copies a window's client area out of its top-level window's surface and writes it as an RGB PNG.
// SaveWindowPng takes the picture from CaptureWindow and passes it to WritePng with an open file.
// A picture without width or height means there was nothing to capture, and no file is made for
// it.
constexpr uint32_t kUnpainted = 0x00FFFFFF;

// libpng writes through this into the string being made.
void AppendToString(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void NoFlush(png_structp) {}

}  // namespace

Picture CaptureWindow(HWND hwnd) {
  Picture picture;
  Placement place;
  if (!PlaceWindow(hwnd, &place)) return picture;
  const Surface* surface = SurfaceOf(place.top);
  if (surface == nullptr) return picture;
  // The whole client area: its size is the window's, whatever of it is visible, up to the
  // screen's size.
  RECT client{};
  GetClientRect(hwnd, &client);
  Surface copy;
  copy.width = std::clamp<int>(client.right, 0, kScreenWidth);
  copy.height = std::clamp<int>(client.bottom, 0, kScreenHeight);
  // Pixels with no counterpart on the surface keep this white.
  copy.pixels.assign(static_cast<size_t>(copy.width) * copy.height, kUnpainted);
  for (int y = 0; y < copy.height; ++y) {
    const int sy = y + place.originY;
    if (sy < 0 || sy >= surface->height) continue;
    for (int x = 0; x < copy.width; ++x) {
      // With originX at -5, columns 0 to 4 fall left of the surface and are skipped; column 5
      // reads surface column 0.
      const int sx = x + place.originX;
      if (sx < 0 || sx >= surface->width) continue;
      copy.pixels[static_cast<size_t>(y) * copy.width + x] =
          surface->pixels[static_cast<size_t>(sy) * surface->width + sx];
    }
  }
  // Comes after the copy, which would otherwise overwrite the caret.
  OverlayCaret(place.top, place.originX, place.originY, copy);
  picture.width = copy.width;
  picture.height = copy.height;
  picture.pixels.swap(copy.pixels);
  return picture;
}

bool EncodePng(const Picture& picture, std::string* out) {
  if (picture.width <= 0 || picture.height <= 0) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<size_t>(picture.width) * 3);
  std::string bytes;
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, AppendToString, NoFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width),
               static_cast<png_uint_32>(picture.height), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint32_t p = picture.at(x, y);
      row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(p >> 16);
      row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(p >> 8);
      row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(p);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  *out = std::move(bytes);
  return true;
}

bool SaveWindowPng(HWND hwnd, const char* path) {
  if (path == nullptr) return false;
  std::string png;
  if (!EncodePng(CaptureWindow(hwnd), &png)) return false;
  FILE* f = fopen(path, "wb");
  if (f == nullptr) return false;
  const bool written = fwrite(png.data(), 1, png.size(), f) == png.size();
  // The last of it reaches the file only when it is closed.
  return fclose(f) == 0 && written;
}

}  // namespace win16
