/*
 * Finds the Xlib connection behind an SDL window and polls its socket, so that a caller can sleep
 * until the X server sends something.
 */
#include "demo/x11.h"

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

namespace koreal::demo {

void* X11DisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL compares this version before filling the struct, so it has to be set first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return nullptr;
  }
  return info.info.x11.display;
}

bool X11Wait(void* display, std::chrono::nanoseconds timeout) {
  pollfd fd{ConnectionNumber(static_cast<Display*>(display)), POLLIN, 0};
  const auto ns = timeout.count();
  const timespec wait{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
  return ppoll(&fd, 1, &wait, nullptr) != 0;
}

}  // namespace koreal::demo
