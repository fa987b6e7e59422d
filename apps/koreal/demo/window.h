// The demo's window on the window system: the emulated screen, drawn pixel for pixel and
// scaled by a whole factor, with the tool panels in a column beside it.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "demo/layout.h"
#include "demo/options.h"
#include "win16/types.h"

namespace koreal::demo {

// The window draws into its own surface and hands the window system only the parts that
// changed: the digits a spin step rewrote, the caret's blink, the panels when they changed.
// The emulated screen is scaled by hand into it; the panels are drawn by SDL's software
// renderer into a surface of their own and copied in.
class DemoWindow {
 public:
  DemoWindow() = default;
  ~DemoWindow();
  DemoWindow(const DemoWindow&) = delete;
  DemoWindow& operator=(const DemoWindow&) = delete;

  // Starts the window system's video; false with its reason when there is no display.
  static bool OpenDisplay(std::string* reason);

  // Makes the window, hidden until the first Arrange.
  bool Create(const std::string& title, std::string* error);
  // Sizes the window for an emulated screen of that size: at `zoom`, or when zoom is 0 at the
  // largest that fits the display. Shows it the first time. True when the panels' renderer
  // was made anew (the first time, or for a new size), so that what was made with the old one
  // is to be made again.
  bool Arrange(int screenW, int screenH, int zoom);
  static int FontPixels(int zoom) { return demo::FontPixels(zoom); }
  // Lays the window out again for the size the window system gave it, when that is not the
  // size the layout has: the screen and the panels are cut by its edges, the panels' column
  // as tall as the window. True when the panels' renderer was made anew, as for Arrange.
  bool FollowSize();

  SDL_Window* window() const { return window_; }
  // The renderer that draws the panels, into a surface as large as the window.
  SDL_Renderer* panelRenderer() const { return panelRenderer_; }
  SDL_Surface* panelSurface() const { return panels_; }
  const Layout& layout() const { return layout_; }

  // Window pixels to the emulated screen's, whether or not they lie on it.
  POINT ToScreen(int x, int y) const;
  bool OverScreen(int x, int y) const;

  // Shows the emulated screen's picture (0x00RRGGBB a pixel, rows top to bottom): the part
  // that differs from the one shown before, or all of it when `whole`. `brighten` shows it as
  // a beep's flash does.
  void ShowScreen(const std::vector<uint32_t>& pixels, int width, int height, bool whole,
                  bool brighten);
  // A frame around a part of the screen (screen pixels), as the designer marks a selection.
  void MarkSelection(const RECT& r);
  // Clears the panels' part of their surface for the renderer to draw into.
  void BeginPanels();
  // Copies the panels drawn into the window.
  void ShowPanels();
  // Hands what changed to the window system; everything after an exposure.
  void Present(bool everything);

  // Writes what the window shows now as a PNG file; false with the reason when it cannot.
  bool SavePng(const std::string& path, std::string* reason);

 private:
  SDL_Surface* Surface();
  // The panels' surface and renderer, as large as the window now is.
  void MakePanels();
  void Damage(const SDL_Rect& r);
  void Fill(const SDL_Rect& r, uint32_t rgb);

  SDL_Window* window_ = nullptr;
  SDL_Surface* panels_ = nullptr;
  SDL_Renderer* panelRenderer_ = nullptr;
  std::vector<uint32_t> shown_;  // the screen picture last shown
  int shownW_ = 0;
  int shownH_ = 0;
  std::vector<uint32_t> scaled_;  // one changed part, scaled, before it goes into the window
  std::vector<SDL_Rect> damage_;
  Layout wanted_;  // the layout whose size was last asked of the window system
  Layout layout_;  // the layout for the size the window has
  bool visible_ = false;
};

}  // namespace koreal::demo
