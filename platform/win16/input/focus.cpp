// The keyboard focus: one window at most, which takes the key messages. A change moves the
// focus first, so GetFocus gives the new window from then on, then tells the window that was
// told it had the focus that it lost it, and the new one that it gained it. Either message may
// run code that moves the focus again (a window taking it back while it hears of the loss, a
// program's LostFocus or GotFocus procedure): a nested change tells only what no change has
// told yet, and the outer one tells nothing that the nested one has made untrue. So each
// window hears of its gains and losses in turn, and of a loss only after a gain.
#include "input_state.h"
#include "win16/input.h"

namespace win16 {
namespace {

// Tells the window that holds the focus, as far as it has been told, that it lost it to `to`.
// It holds it no longer from that moment, so a change made while it hears of the loss tells
// it nothing more. The window told, or 0.
HWND TellLoss(HWND to) {
  InputState& s = Input();
  const HWND holder = s.told;
  if (holder == 0 || holder == to) return 0;
  s.told = 0;
  const HWND outer = s.losing;
  s.losing = holder;
  SendMessage(holder, WM_KILLFOCUS, to, 0);
  Input().losing = outer;
  return holder;
}

// Tells `hwnd` that it gained the focus from `from`, unless the focus has moved on meanwhile
// or the window has been told so already.
void TellGain(HWND hwnd, HWND from) {
  InputState& s = Input();
  if (hwnd == 0 || s.focus != hwnd || s.told == hwnd || !IsWindow(hwnd)) return;
  s.told = hwnd;
  SendMessage(hwnd, WM_SETFOCUS, from, 0);
}

}  // namespace
}  // namespace win16

HWND GetFocus() {
  HWND focus = win16::Input().focus;
  return IsWindow(focus) ? focus : 0;
}

HWND SetFocus(HWND hwnd) {
  HWND previous = GetFocus();
  if (hwnd != 0 && (!IsWindow(hwnd) || !IsWindowEnabled(hwnd))) return 0;
  if (hwnd == previous) return previous;
  win16::Input().focus = hwnd;
  const HWND lost = win16::TellLoss(hwnd);
  // A change made while a loss is being told gains the focus from the window that lost it.
  win16::TellGain(hwnd, lost != 0 ? lost : win16::Input().losing);
  return previous;
}
