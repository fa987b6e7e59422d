// The caret as the rest of the display sees it: drawn over a window's picture, never into its
// surface, so that drawing and blinking never disturb each other.
#pragma once

#include "surfaces.h"
#include "win16/display.h"

namespace win16 {

// XORs the caret over a copy of a surface whose top-left lies at (left, top) on it, when the
// caret is on and lies on that surface.
void OverlayCaret(HWND top, int left, int top_, Surface& copy);

void ForgetWindowCaret(HWND hwnd);

}  // namespace win16
