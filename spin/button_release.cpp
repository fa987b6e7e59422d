// The release of the left button, wherever it happens: the hold or the selection ends, and a
// spin button is drawn released.
#include "control/record_access.h"
#include "control/redraw.h"
#include "spin/spin_handlers.h"
#include "spin/spin_state.h"
#include "win16/input.h"

void OnLButtonUp(HCTL hctl, HWND hwnd) {
  if (GetCapture() == hwnd) ReleaseCapture();
  DerefRecord(hctl)->SpinState = kSpinIdle;
  Redraw(hwnd, hctl);
}
