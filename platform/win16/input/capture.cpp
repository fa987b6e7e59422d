// The mouse capture: while a window holds it, every mouse message goes to that window.
#include "input_state.h"

HWND GetCapture() {
  HWND capture = win16::Input().capture;
  return IsWindow(capture) ? capture : 0;
}

HWND SetCapture(HWND hwnd) {
  HWND previous = GetCapture();
  win16::Input().capture = IsWindow(hwnd) ? hwnd : 0;
  return previous;
}

void ReleaseCapture() {
  win16::Input().capture = 0;
}
