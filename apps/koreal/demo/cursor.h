// The mouse cursor over the emulated screen is the one the emulated world shows (the control's
// spin arrows among them), made for the window system at the screen's zoom.
#pragma once

#include <SDL2/SDL.h>

#include <map>
#include <utility>

#include "win16/types.h"

namespace koreal::demo {

class CursorMirror {
 public:
  CursorMirror() = default;
  ~CursorMirror();
  CursorMirror(const CursorMirror&) = delete;
  CursorMirror& operator=(const CursorMirror&) = delete;

  // Shows the emulated cursor; 0 shows the arrow. True when the cursor shown changed.
  bool ShowEmulated(HCURSOR cursor, int zoom);
  bool ShowSystem(SDL_SystemCursor id);

 private:
  void ShowShape(HCURSOR cursor, int zoom);
  bool Set(SDL_Cursor* c);
  SDL_Cursor* Made(HCURSOR cursor, int zoom);
  SDL_Cursor* System(SDL_SystemCursor id);

  std::map<std::pair<HCURSOR, int>, SDL_Cursor*> made_;
  std::map<SDL_SystemCursor, SDL_Cursor*> system_;
  SDL_Cursor* shown_ = nullptr;
  // The emulated cursor shown, so that showing it again costs nothing.
  bool emulated_ = false;
  HCURSOR emulatedCursor_ = 0;
  int emulatedZoom_ = 0;
};

}  // namespace koreal::demo
