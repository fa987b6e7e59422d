// What the input side of the layer remembers between events.
#pragma once

#include "win16/input.h"

namespace win16 {

// The last button press, against which the next one is tested for a double click.
struct PressRecord {
  HWND hwnd = 0;  // 0: no press that a second one could complete
  MouseButton button = MouseButton::Left;
  DWORD time = 0;
  POINT screen{0, 0};
};

struct InputState {
  HWND focus = 0;   // what GetFocus gives
  HWND told = 0;    // the window last told it gained the focus and not yet that it lost it
  HWND losing = 0;  // the window being told that it lost the focus, while it is
  HWND capture = 0;
  POINT mouse{0, 0};  // where the mouse is, in screen coordinates
  PressRecord lastPress;
  UINT doubleClickTime = kDefaultDoubleClickTime;
};

InputState& Input();

}  // namespace win16
