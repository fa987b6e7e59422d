// What the library keeps for all its controls: the module's instance handle and data segment
// selector, saved by the start-up routine, and the two spin-button cursors it loads there. The
// cursors are never released; a cursor that failed to load stays 0.
#pragma once

#include "win16/types.h"

constexpr WORD kCursorSpinUp = 10206;    // an arrow pointing up, over the increment button
constexpr WORD kCursorSpinDown = 10205;  // an arrow pointing down, over the decrement button

HINSTANCE LibraryInstance();
WORD LibraryDataSelector();
HCURSOR SpinUpCursor();
HCURSOR SpinDownCursor();
