// A left-button press, single or double: the focus comes to the control first; then a press on
// a spin button steps the value at once and starts the repeat, and any other press belongs to
// the text.
#include "control/record_access.h"
#include "spin/spin_handlers.h"
#include "spin/spin_state.h"
#include "spin/spin_step.h"
#include "spin/text_selection.h"
#include "win16/input.h"
#include "win16/kernel.h"

namespace {

void PressSpinButton(HCTL hctl, HWND hwnd, SHORT button, USHORT wp, LONG lp) {
  RealInputData* rec = DerefRecord(hctl);
  rec->SpinState = button;
  const float change = rec->SpinChangeReal;
  SpinStep(hwnd, hctl, button == kSpinUpHeld ? change : -change);
  if (!IsWindow(hwnd)) return;
  rec = DerefRecord(hctl);
  rec->NextRepeatTime = GetCurrentTime() + static_cast<DWORD>(rec->SpinDelay);
  SetCapture(hwnd);
  // The repeat runs in a message of its own, once the press's message has been answered.
  PostMessage(hwnd, kSpinRepeatMessage, wp, lp);
}

}  // namespace

void OnLButtonDown(HCTL hctl, HWND hwnd, USHORT wp, LONG lp) {
  SetFocus(hwnd);
  // The focus change ran the program's LostFocus and GotFocus code.
  if (!IsWindow(hwnd)) return;
  const HWND capture = GetCapture();
  if (capture != 0 && capture != hwnd) return;
  if (capture == hwnd) ReleaseCapture();
  const SHORT button = SpinButtonAt(*DerefRecord(hctl), lp);
  if (button == kSpinIdle) {
    StartTextSelection(hctl, hwnd, lp);
  } else {
    PressSpinButton(hctl, hwnd, button, wp, lp);
  }
}
