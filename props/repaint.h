// Requests to redraw the whole control; the painting itself happens later and shows the record
// as it is then.
#pragma once

#include "win16/types.h"

// For changes of the control's look: the background is erased first.
void RepaintWithErase(HWND hwnd);
// For changes of the text or the selection: the control paints its whole area itself.
void Repaint(HWND hwnd);
