/*
 * Paints synchronously through a briefly held window context, without WM_PAINT.
 */
#include "control/redraw.h"

#include "contracts/display_runtime.h"
#include "win16/paint.h"

void Redraw(HWND hwnd, HCTL hctl) {
  const HDC hdc = GetDC(hwnd);
  // On failure the old picture stays, with nothing to release.
  if (hdc == 0) return;
  GTXTDRAWBUTN(hwnd, hctl, hdc);
  ReleaseDC(hwnd, hdc);
}
