// The input side's memory, and what a window takes with it when it goes away.
#include "input_state.h"

namespace win16 {

InputState& Input() {
  static InputState state;
  return state;
}

void ResetInputForTest() {
  Input() = InputState{};
}

void ForgetInputWindow(HWND hwnd) {
  InputState& s = Input();
  if (s.focus == hwnd) s.focus = 0;
  if (s.told == hwnd) s.told = 0;
  if (s.capture == hwnd) s.capture = 0;
  if (s.lastPress.hwnd == hwnd) s.lastPress = PressRecord{};
  // Its key messages go with it, untranslated.
  size_t kept = 0;
  for (size_t i = 0; i < s.typedCount; ++i) {
    if (s.typed[i].hwnd != hwnd) s.typed[kept++] = s.typed[i];
  }
  s.typedCount = kept;
}

}  // namespace win16
