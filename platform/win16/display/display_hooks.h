// What the rest of USER and GDI call in the display side: DeleteObject and GetObject for the
// display's objects, the queue's WM_PAINT, DefWindowProc's painting, and a window's death.
#pragma once

#include "win16/user.h"

namespace win16 {

BOOL DeleteDisplayObject(HGDIOBJ handle);
INT GetDisplayObject(HGDIOBJ handle, INT size, void* buffer);

// A WM_PAINT for the first window, parents before children, that needs painting and passes
// the filter; it stays due until the window is validated.
bool TakePaintMessage(MSG* msg, HWND filter, UINT first, UINT last);

// DefWindowProc's answers: WM_PAINT validates through BeginPaint and EndPaint; WM_ERASEBKGND
// fills the update area with the class background brush and reports whether it did.
LRESULT DefPaint(HWND hwnd);
LRESULT DefEraseBackground(HWND hwnd, HDC hdc);

// Drops the window's update region, surface, caret and clipboard ownership.
void ForgetWindowDisplay(HWND hwnd);

}  // namespace win16
