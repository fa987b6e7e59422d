// The keyboard focus: one window at most, which takes the key messages.
#include "input_state.h"
#include "win16/input.h"

HWND GetFocus() {
  HWND focus = win16::Input().focus;
  return IsWindow(focus) ? focus : 0;
}

HWND SetFocus(HWND hwnd) {
  win16::InputState& s = win16::Input();
  HWND previous = GetFocus();
  if (hwnd != 0 && (!IsWindow(hwnd) || !IsWindowEnabled(hwnd))) return 0;
  if (hwnd == previous) return previous;
  s.focus = hwnd;
  if (previous != 0) {
    SendMessage(previous, WM_KILLFOCUS, hwnd, 0);
    // The window losing the focus may have given it to another one already.
    if (win16::Input().focus != hwnd) return previous;
  }
  if (hwnd != 0) SendMessage(hwnd, WM_SETFOCUS, previous, 0);
  return previous;
}
