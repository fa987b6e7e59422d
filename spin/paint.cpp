// The control's picture comes from the display runtime alone, border to caret, so the
// background is never erased beforehand: erasing would only make the control flicker.
#include "win16/paint.h"
#include "contracts/display_runtime.h"
#include "spin/spin_handlers.h"

LONG OnEraseBkgnd() {
  return 0;
}

LONG OnPaint(HCTL hctl, HWND hwnd, USHORT wp) {
  // A context in the word parameter is drawn into as it is; the update region stays for the
  // window's own painting.
  if (wp != 0) {
    GTXTDRAWBUTN(hwnd, hctl, static_cast<HDC>(wp));
    return 0;
  }
  PAINTSTRUCT ps{};
  const HDC hdc = BeginPaint(hwnd, &ps);
  GTXTDRAWBUTN(hwnd, hctl, hdc);
  EndPaint(hwnd, &ps);
  return 0;
}
