// Selecting the text with the mouse: the press places the caret, and while the button is held
// the caret follows the mouse and the anchor stays where the press was.
#pragma once

#include "contracts/host_api.h"

// A press in the text: the caret to the character boundary under x, no selection, the mouse
// captured until the release.
void StartTextSelection(HCTL hctl, HWND hwnd, LONG lp);
// A move while selecting: the caret to the boundary under x, the anchor kept.
void DragTextSelection(HCTL hctl, HWND hwnd, LONG lp);
