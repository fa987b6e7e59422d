// Waiting on the X11 connection itself, which wakes on input to the microsecond. Kept apart:
// Xlib's header defines names (KeyPress, None, Status) that the rest of the demo uses.
#pragma once

#include <chrono>

struct SDL_Window;

namespace koreal::demo {

// The X display a window is on; nullptr when the window system is not X11.
void* X11DisplayOf(SDL_Window* window);

// Waits until the connection has input, a signal arrives or the time has passed; false when the
// time passed with nothing.
bool X11Wait(void* display, std::chrono::nanoseconds timeout);

}  // namespace koreal::demo
