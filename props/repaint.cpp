/*
 * Invalidates the whole client area, or does nothing once the window is gone.
 */
#include "props/repaint.h"

#include "win16/paint.h"
#include "win16/user.h"

void RepaintWithErase(HWND hwnd) {
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
}

void Repaint(HWND hwnd) {
  if (IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, FALSE);
}
