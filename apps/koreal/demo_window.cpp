/*
 * Works out where the emulated screen and the tool column go for a given zoom, and owns the SDL
 * window, renderer and texture that show them. Create has to succeed before Arrange, UploadScreen,
 * DrawScreen or SavePng, which use the window or the renderer it makes. Arrange stores the layout
 * that drawing and the mouse mapping read afterwards. A new picture takes two steps: UploadScreen
 * fills the texture, then DrawScreen copies it to the renderer at the layout's zoom.
 */
#include "demo_window.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace koreal::demo {
namespace {

// What the window system keeps for its own frame around a window.
constexpr int kFrameAllowance = 48;

// Closes the file on leaving the scope, whichever way the writing ended; a failed fopen leaves
// null, which is skipped.
struct File {
  FILE* f;
  ~File() {
    if (f != nullptr) std::fclose(f);
  }
};

bool WriteRgbaPng(const std::vector<uint8_t>& rgba, int width, int height, FILE* f) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  // libpng reports an error in the calls below by a longjmp back to this setjmp, which then
  // returns nonzero and takes the cleanup path. A longjmp runs no destructors, so objects that
  // need one must not be created after this point.
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    return false;
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, rgba.data() + static_cast<size_t>(y) * width * 4);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

int FontPixels(int zoom) {
  // Zoom 1 gives 13 pixels and each further step adds 2, up to kMaxZoom; zero or less counts as 1.
  return 13 + 2 * (std::clamp(zoom, 1, kMaxZoom) - 1);
}

// A 640 x 480 screen at zoom 1 gets a panel of 13 * 27 = 351 pixels, so the window is 991 wide.
// Its height is 13 * 40 = 520 rather than 480, as the panel needs the room; the screen's own
// rectangle stays 480 high.
Layout LayoutFor(int screenW, int screenH, int zoom) {
  const int panelWidth = FontPixels(zoom) * 27;
  const int minHeight = FontPixels(zoom) * 40;
  Layout l;
  l.zoom = zoom;
  l.screen = SDL_Rect{0, 0, screenW * zoom, screenH * zoom};
  l.width = l.screen.w + panelWidth;
  l.height = std::max(l.screen.h, minHeight);
  l.panel = SDL_Rect{l.screen.w, 0, panelWidth, l.height};
  return l;
}

int FittingZoom(int screenW, int screenH, int fitW, int fitH) {
  for (int zoom = kMaxZoom; zoom > 1; --zoom) {
    const Layout l = LayoutFor(screenW, screenH, zoom);
    if (l.width <= fitW && l.height <= fitH) return zoom;
  }
  // Zoom 1 is returned without a test, so the window may still be larger than the area.
  return 1;
}

DemoWindow::~DemoWindow() {
  // The texture belongs to the renderer and the renderer to the window, so they go in that order;
  // destroying the renderer first would free the texture under screen_.
  if (screen_ != nullptr) SDL_DestroyTexture(screen_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool DemoWindow::OpenDisplay(std::string* reason) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool chosen = asked != nullptr && *asked != '\0';
  // A driver named in SDL_VIDEODRIVER skips this test and the one for invisible drivers below, so
  // asking for "dummy" by name works without a display.
  if (!chosen && std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
    *reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    *reason = SDL_GetError();
    return false;
  }
  // SDL falls back on a driver that shows nothing rather than fail; that is no display.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (!chosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    *reason = "no window system answered";
    return false;
  }
  return true;
}

bool DemoWindow::Create(const std::string& title, std::string* error) {
  // The size here is provisional, since Arrange sets the real one before the window is shown.
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                             480, SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    *error = SDL_GetError();
    return false;
  }
  // SDL's software renderer unless the user asks for another (SDL_RENDER_DRIVER): the demo
  // draws a frame only when something changed, a frame is a few thousand triangles and one
  // scaled copy, and it needs no GPU context, which on a machine without one (Xvfb among
  // them) is emulated by dozens of threads compiling shaders.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) {
    *error = SDL_GetError();
    return false;
  }
  return true;
}

void DemoWindow::Arrange(int screenW, int screenH, int zoom) {
  if (zoom <= 0) {
    // These bounds stand in when SDL cannot tell the display's usable area.
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &usable);
    zoom = FittingZoom(screenW, screenH, usable.w - kFrameAllowance, usable.h - kFrameAllowance);
  }
  const Layout l = LayoutFor(screenW, screenH, std::clamp(zoom, 1, kMaxZoom));
  // The window is resized and centred only when its size changes, so arranging again at the same
  // size leaves it where the user moved it.
  const bool resized = l.width != layout_.width || l.height != layout_.height;
  layout_ = l;
  if (resized) {
    SDL_SetWindowSize(window_, l.width, l.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  if (!shown_) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    shown_ = true;
  }
}

POINT DemoWindow::ToScreen(int x, int y) const {
  const int zoom = std::max(layout_.zoom, 1);
  // Floor division, so that a point left of or above the screen stays off it.
  auto down = [zoom](int v) { return v >= 0 ? v / zoom : -((-v + zoom - 1) / zoom); };
  return POINT{static_cast<SHORT>(down(x - layout_.screen.x)),
               static_cast<SHORT>(down(y - layout_.screen.y))};
}

bool DemoWindow::OverScreen(int x, int y) const {
  const SDL_Point p{x, y};
  return SDL_PointInRect(&p, &layout_.screen) == SDL_TRUE;
}

// The caller passes at least width * height pixels, since SDL reads that many. The texture is kept
// between calls and made anew when the size changes or when an earlier attempt left none.
void DemoWindow::UploadScreen(const std::vector<uint32_t>& pixels, int width, int height) {
  if (width <= 0 || height <= 0) return;
  if (screen_ == nullptr || width != textureW_ || height != textureH_) {
    if (screen_ != nullptr) SDL_DestroyTexture(screen_);
    screen_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                width, height);
    if (screen_ == nullptr) return;
    // Whole pixels, each shown as a zoom by zoom square.
    SDL_SetTextureScaleMode(screen_, SDL_ScaleModeNearest);
    textureW_ = width;
    textureH_ = height;
  }
  SDL_UpdateTexture(screen_, nullptr, pixels.data(), width * 4);
}

void DemoWindow::DrawScreen() {
  if (screen_ == nullptr) return;
  // The size comes from the texture, not from the layout's screen rectangle, so each pixel stays a
  // whole square even if the picture's size differs from the one last arranged.
  const SDL_Rect dest{layout_.screen.x, layout_.screen.y, textureW_ * layout_.zoom,
                      textureH_ * layout_.zoom};
  SDL_RenderCopy(renderer_, screen_, nullptr, &dest);
}

// Reads back what the renderer has drawn, so it belongs after the drawing and before the present,
// after which SDL no longer guarantees the contents.
bool DemoWindow::SavePng(const std::string& path) {
  int w = 0;
  int h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
  // On a little-endian machine this packed format lies in memory as R, G, B, A, the byte order the
  // PNG rows need.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), w * 4) != 0) {
    return false;
  }
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0xFF;  // the window is opaque
  File file{std::fopen(path.c_str(), "wb")};
  return file.f != nullptr && WriteRgbaPng(rgba, w, h, file.f);
}

}  // namespace koreal::demo
