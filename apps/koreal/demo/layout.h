// Where the demo's window puts the emulated screen and the tool panels: the layout it asks the
// window system for, and the one it keeps when the window system gives the window another size
// (a tiling window manager's tile, a person's drag), down to a single pixel.
#pragma once

#include <SDL2/SDL_rect.h>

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
// The layout for a window of windowW x windowH: the screen where `wanted` has it, the tools'
// column beside it as tall as the window (its panels scroll what does not fit), both cut by
// the window's edges where it is smaller.
Layout FitLayout(const Layout& wanted, int windowW, int windowH);
// The part of `r` inside a surface of width x height; empty (w and h 0) when none is.
SDL_Rect ClipToSurface(const SDL_Rect& r, int width, int height);

}  // namespace koreal::demo
