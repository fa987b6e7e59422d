// What the input side of the layer remembers between events.
#pragma once

#include <array>
#include <cstddef>

#include "win16/input.h"

namespace win16 {

// The last button press, against which the next one is tested for a double click.
struct PressRecord {
  HWND hwnd = 0;  // 0: no press that a second one could complete
  MouseButton button = MouseButton::Left;
  DWORD time = 0;
  POINT screen{0, 0};
};

// A key-down message whose character the user's keyboard layout decided (TypedKeyEvent),
// waiting for TranslateMessage.
struct TypedPress {
  HWND hwnd = 0;
  WPARAM vk = 0;
  LPARAM data = 0;
  DWORD time = 0;  // the message's time stamp, which tells two presses of one key apart
  int ch = kNoTypedChar;
};
// Presses typed faster than a loop translates them; an older one that no loop ever translated
// makes room for the newest.
constexpr size_t kTypedPresses = 16;

struct InputState {
  HWND focus = 0;   // what GetFocus gives
  HWND told = 0;    // the window last told it gained the focus and not yet that it lost it
  HWND losing = 0;  // the window being told that it lost the focus, while it is
  HWND capture = 0;
  POINT mouse{0, 0};  // where the mouse is, in screen coordinates
  PressRecord lastPress;
  UINT doubleClickTime = kDefaultDoubleClickTime;
  std::array<TypedPress, kTypedPresses> typed{};  // oldest first
  size_t typedCount = 0;
};

InputState& Input();

}  // namespace win16
