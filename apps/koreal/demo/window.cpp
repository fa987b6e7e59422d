#include "demo/window.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "demo/quiet_stderr.h"
#include "files/output_file.h"
#include "win16/display.h"

namespace koreal::demo {
namespace {

// What the window system keeps for its own frame around a window.
constexpr int kFrameAllowance = 48;

// An empty variable names no display, as one that is not there.
bool IsSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

DemoWindow::~DemoWindow() {
  if (panelRenderer_ != nullptr) SDL_DestroyRenderer(panelRenderer_);
  if (panels_ != nullptr) SDL_FreeSurface(panels_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool DemoWindow::OpenDisplay(std::string* reason) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const bool chosen = asked != nullptr && *asked != '\0';
  if (!chosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
    *reason = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return false;
  }
  bool started = false;
  {
    // The window systems SDL tries in turn say on standard error why each is not there
    // (libwayland's "XDG_RUNTIME_DIR is invalid"), where the demo's own line says enough.
    QuietStandardError quiet;
    started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  }
  if (!started) {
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
  // The window's pixels go to the window system as they are, not through a GPU texture: the
  // demo draws only what changed, and a GPU on a machine without one (Xvfb among them) is
  // emulated by dozens of threads compiling shaders.
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                             480, SDL_WINDOW_HIDDEN);
  if (window_ == nullptr) {
    *error = SDL_GetError();
    return false;
  }
  return true;
}

bool DemoWindow::Arrange(int screenW, int screenH, int zoom) {
  if (zoom <= 0) {
    SDL_Rect usable{0, 0, 1024, 768};
    SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &usable);
    zoom = FittingZoom(screenW, screenH, usable.w - kFrameAllowance, usable.h - kFrameAllowance);
  }
  const Layout l = LayoutFor(screenW, screenH, std::clamp(zoom, 1, kMaxZoom));
  const bool sameScreen = panels_ != nullptr && l.zoom == wanted_.zoom &&
                          l.screen.w == wanted_.screen.w && l.screen.h == wanted_.screen.h;
  if (sameScreen && l.width == wanted_.width && l.height == wanted_.height) return FollowSize();
  // The size is asked again only when the layout wants another: a size the window system
  // chose since (a tile, a drag) is kept while the form stays as it is.
  if (l.width != wanted_.width || l.height != wanted_.height) {
    SDL_SetWindowSize(window_, l.width, l.height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  wanted_ = l;
  if (!visible_) {
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    visible_ = true;
  }
  int w = l.width;
  int h = l.height;
  SDL_GetWindowSize(window_, &w, &h);
  layout_ = FitLayout(l, w, h);
  MakePanels();
  return true;
}

bool DemoWindow::FollowSize() {
  if (window_ == nullptr || panels_ == nullptr) return false;
  int w = layout_.width;
  int h = layout_.height;
  SDL_GetWindowSize(window_, &w, &h);
  if (w == layout_.width && h == layout_.height) return false;
  layout_ = FitLayout(wanted_, w, h);
  MakePanels();
  return true;
}

void DemoWindow::MakePanels() {
  if (panelRenderer_ != nullptr) SDL_DestroyRenderer(panelRenderer_);
  if (panels_ != nullptr) SDL_FreeSurface(panels_);
  panelRenderer_ = nullptr;
  // In the window's own format when it is the usual 32 bits, so that copying the panels in is
  // a copy of rows.
  SDL_Surface* surface = Surface();
  const Uint32 format = surface != nullptr && surface->format->format == SDL_PIXELFORMAT_RGB888
                            ? SDL_PIXELFORMAT_RGB888
                            : SDL_PIXELFORMAT_ARGB8888;
  panels_ = SDL_CreateRGBSurfaceWithFormat(0, layout_.width, layout_.height, 32, format);
  if (panels_ != nullptr) SDL_SetSurfaceBlendMode(panels_, SDL_BLENDMODE_NONE);  // copied as it is
  panelRenderer_ = panels_ != nullptr ? SDL_CreateSoftwareRenderer(panels_) : nullptr;
  shownW_ = shownH_ = 0;  // the next picture is shown whole
}

SDL_Surface* DemoWindow::Surface() {
  return window_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
}

// What the window system is handed and what is drawn into the window are cut to the surface
// the window has now, which may be smaller than the layout wants.
void DemoWindow::Damage(const SDL_Rect& r) {
  SDL_Surface* surface = Surface();
  if (surface == nullptr) return;
  const SDL_Rect cut = ClipToSurface(r, surface->w, surface->h);
  if (cut.w > 0 && cut.h > 0) damage_.push_back(cut);
}

void DemoWindow::Fill(const SDL_Rect& r, uint32_t rgb) {
  SDL_Surface* surface = Surface();
  if (surface == nullptr) return;
  const SDL_Rect cut = ClipToSurface(r, surface->w, surface->h);
  if (cut.w <= 0 || cut.h <= 0) return;
  SDL_FillRect(surface, &cut,
               SDL_MapRGB(surface->format, rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
  Damage(cut);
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

void DemoWindow::ShowScreen(const std::vector<uint32_t>& pixels, int width, int height, bool whole,
                            bool brighten) {
  SDL_Surface* surface = Surface();
  if (surface == nullptr || width <= 0 || height <= 0) return;
  // The part that differs from what is shown: rows and columns from the first to the last
  // pixel that changed.
  int left = 0, top = 0, right = width, bottom = height;
  if (!whole && width == shownW_ && height == shownH_) {
    left = width;
    top = height;
    right = bottom = 0;
    for (int y = 0; y < height; ++y) {
      const uint32_t* now = pixels.data() + static_cast<size_t>(y) * width;
      const uint32_t* was = shown_.data() + static_cast<size_t>(y) * width;
      if (std::equal(now, now + width, was)) continue;
      top = std::min(top, y);
      bottom = y + 1;
      for (int x = 0; x < width; ++x) {
        if (now[x] == was[x]) continue;
        left = std::min(left, x);
        right = std::max(right, x + 1);
      }
    }
    if (right <= left) return;
  }
  shown_ = pixels;
  shownW_ = width;
  shownH_ = height;
  const int z = layout_.zoom;
  const int w = (right - left) * z;
  const int h = (bottom - top) * z;
  scaled_.resize(static_cast<size_t>(w) * h);
  for (int y = top; y < bottom; ++y) {
    uint32_t* row = scaled_.data() + static_cast<size_t>(y - top) * z * w;
    for (int x = left; x < right; ++x) {
      uint32_t p = pixels[static_cast<size_t>(y) * width + x];
      if (brighten) p = ((p >> 1) & 0x7F7F7F) + 0x808080;
      std::fill_n(row + static_cast<size_t>(x - left) * z, z, p);
    }
    for (int k = 1; k < z; ++k) std::copy_n(row, w, row + static_cast<size_t>(k) * w);
  }
  const SDL_Rect dest{layout_.screen.x + left * z, layout_.screen.y + top * z, w, h};
  const SDL_Rect cut = ClipToSurface(dest, surface->w, surface->h);
  if (cut.w > 0 && cut.h > 0) {
    const uint32_t* from = scaled_.data() + static_cast<size_t>(cut.y - dest.y) * w +
                           static_cast<size_t>(cut.x - dest.x);
    SDL_LockSurface(surface);
    auto* at = static_cast<uint8_t*>(surface->pixels) + cut.y * surface->pitch +
               cut.x * surface->format->BytesPerPixel;
    SDL_ConvertPixels(cut.w, cut.h, SDL_PIXELFORMAT_RGB888, from, w * 4, surface->format->format,
                      at, surface->pitch);
    SDL_UnlockSurface(surface);
    Damage(cut);
  }
  if (whole) {
    // What the screen leaves below it, when the panels make the window taller, and right of
    // the panels, when the window system made the window wider than the layout.
    const int below = layout_.screen.y + height * z;
    Fill(SDL_Rect{0, below, layout_.screen.w, layout_.height - below}, 0x808080);
    const int beyond = layout_.panel.x + layout_.panel.w;
    Fill(SDL_Rect{beyond, 0, layout_.width - beyond, layout_.height}, 0x808080);
  }
}

void DemoWindow::MarkSelection(const RECT& r) {
  const int z = layout_.zoom;
  const SDL_Rect frame{layout_.screen.x + r.left * z - 2, layout_.screen.y + r.top * z - 2,
                       (r.right - r.left) * z + 4, (r.bottom - r.top) * z + 4};
  constexpr uint32_t kMark = 0x000080;
  const int handle = 3 * z;
  Fill(SDL_Rect{frame.x, frame.y, frame.w, 1}, kMark);
  Fill(SDL_Rect{frame.x, frame.y + frame.h - 1, frame.w, 1}, kMark);
  Fill(SDL_Rect{frame.x, frame.y, 1, frame.h}, kMark);
  Fill(SDL_Rect{frame.x + frame.w - 1, frame.y, 1, frame.h}, kMark);
  for (int hx : {frame.x, frame.x + frame.w / 2, frame.x + frame.w}) {
    for (int hy : {frame.y, frame.y + frame.h / 2, frame.y + frame.h}) {
      if (hx == frame.x + frame.w / 2 && hy == frame.y + frame.h / 2) continue;
      Fill(SDL_Rect{hx - handle / 2, hy - handle / 2, handle, handle}, kMark);
    }
  }
}

void DemoWindow::BeginPanels() {
  if (panels_ == nullptr) return;
  SDL_FillRect(panels_, &layout_.panel, SDL_MapRGB(panels_->format, 0xF0, 0xF0, 0xF0));
}

void DemoWindow::ShowPanels() {
  SDL_Surface* surface = Surface();
  if (surface == nullptr || panels_ == nullptr) return;
  SDL_Rect from = ClipToSurface(layout_.panel, panels_->w, panels_->h);
  if (from.w <= 0 || from.h <= 0) return;
  SDL_Rect to = from;
  SDL_BlitSurface(panels_, &from, surface, &to);
  Damage(from);
}

void DemoWindow::Present(bool everything) {
  if (window_ == nullptr) return;
  if (everything) {
    SDL_UpdateWindowSurface(window_);
  } else if (!damage_.empty()) {
    SDL_UpdateWindowSurfaceRects(window_, damage_.data(), static_cast<int>(damage_.size()));
  }
  damage_.clear();
}

bool DemoWindow::SavePng(const std::string& path, std::string* reason) {
  SDL_Surface* surface = Surface();
  if (surface == nullptr) {
    *reason = "the window has no picture";
    return false;
  }
  // The window's pixels as 0x00RRGGBB, the way the platform's pictures hold them.
  win16::Picture picture;
  picture.width = surface->w;
  picture.height = surface->h;
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  SDL_LockSurface(surface);
  const int converted = SDL_ConvertPixels(picture.width, picture.height, surface->format->format,
                                          surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGB888,
                                          picture.pixels.data(), picture.width * 4);
  SDL_UnlockSurface(surface);
  std::string png;
  if (converted != 0 || !win16::EncodePng(picture, &png)) {
    *reason = "its picture could not be made";
    return false;
  }
  return WriteWholeFile(path, png, reason);
}

}  // namespace koreal::demo
