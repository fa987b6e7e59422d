// Drawing the control at once, rather than through invalidation: after an edit, a spin step's
// release or a focus change the user sees the new state before the next message is handled.
#pragma once

#include "contracts/host_api.h"
#include "win16/types.h"

// Draws the whole control into a device context of its window, got and released here.
void Redraw(HWND hwnd, HCTL hctl);
