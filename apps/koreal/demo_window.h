// The demo's window on the window system: the emulated screen, drawn pixel for pixel and
// scaled by a whole factor, with the tool panels in a column beside it.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "demo_options.h"
#include "win16/types.h"

namespace koreal::demo {

struct Layout {
  int zoom = 1;
  SDL_Rect screen{0, 0, 0, 0};  // where the emulated screen is shown, window pixels
  SDL_Rect panel{0, 0, 0, 0};   // the tools' column
  int width = 0;                // the window's size
  int height = 0;
};

// The tools' text, column and least height grow with the zoom, so that they read as well as
// the form beside them.
int FontPixels(int zoom);
// The window's layout for a screen of that size at `zoom`.
Layout LayoutFor(int screenW, int screenH, int zoom);
// The largest whole factor up to kMaxZoom at which a screen of screenW x screenH with the tools
// beside it fits an area of fitW x fitH; 1 when none does.
int FittingZoom(int screenW, int screenH, int fitW, int fitH);

class DemoWindow {
 public:
  DemoWindow() = default;
  ~DemoWindow();
  DemoWindow(const DemoWindow&) = delete;
  DemoWindow& operator=(const DemoWindow&) = delete;

  // Starts the window system's video; false with its reason when there is no display.
  static bool OpenDisplay(std::string* reason);

  // Makes the window, hidden until the first Arrange, and its renderer.
  bool Create(const std::string& title, std::string* error);
  // Sizes the window for an emulated screen of that size: at `zoom`, or when zoom is 0 at the
  // largest that fits the display. Shows it the first time.
  void Arrange(int screenW, int screenH, int zoom);
  static int FontPixels(int zoom) { return demo::FontPixels(zoom); }

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  const Layout& layout() const { return layout_; }

  // Window pixels to the emulated screen's, whether or not they lie on it.
  POINT ToScreen(int x, int y) const;
  bool OverScreen(int x, int y) const;

  // The emulated screen's picture, 0x00RRGGBB a pixel, rows top to bottom.
  void UploadScreen(const std::vector<uint32_t>& pixels, int width, int height);
  void DrawScreen();
  // Writes what the window shows now as a PNG file; false when it cannot.
  bool SavePng(const std::string& path);

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* screen_ = nullptr;
  int textureW_ = 0;
  int textureH_ = 0;
  Layout layout_;
  bool shown_ = false;
};

}  // namespace koreal::demo
