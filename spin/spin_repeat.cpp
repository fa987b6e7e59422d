// The repeat of a held spin button. No timer: the loop runs inside the control's own message
// and hands on every message of the task itself, and each due step arrives as a mouse move
// with the press's parameters, which the held-button handler turns into a step. The loop ends
// when the state goes back to idle (the release, or the loss of the focus) or when the release
// is waiting in the queue for the normal message loop.
#include "control/record_access.h"
#include "spin/spin_handlers.h"
#include "spin/spin_state.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace {

// Whether the button is still held on this control: the window lives and its state says so.
bool StillHeld(HCTL hctl, HWND hwnd) {
  if (!IsWindow(hwnd)) return false;
  const RealInputData* rec = DerefRecord(hctl);
  return rec != nullptr && rec->SpinState != kSpinIdle;
}

bool ReleaseIsWaiting(HWND hwnd) {
  MSG m;
  return PeekMessage(&m, hwnd, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) != FALSE;
}

// Hands on one message of the task, if there is one. False for WM_QUIT, which is put back for
// the program's own loop, since the loop that takes it must end.
bool HandOnOneMessage() {
  MSG m;
  if (!PeekMessage(&m, 0, 0, 0, PM_REMOVE)) return true;
  if (m.message == WM_QUIT) {
    PostQuitMessage(static_cast<INT>(m.wParam));
    return false;
  }
  TranslateMessage(&m);
  DispatchMessage(&m);
  return true;
}

}  // namespace

LONG OnSpinRepeat(HCTL hctl, HWND hwnd, USHORT wp, LONG lp) {
  // Every look at the queue may run the program and other controls: the record is looked up
  // again on each pass.
  while (StillHeld(hctl, hwnd)) {
    if (ReleaseIsWaiting(hwnd)) return 0;
    // The look may have let the script's input in, which can end the hold.
    if (!StillHeld(hctl, hwnd)) return 0;
    if (RepeatIsDue(GetCurrentTime(), DerefRecord(hctl)->NextRepeatTime)) {
      PostMessage(hwnd, WM_MOUSEMOVE, wp, lp);
    }
    if (!HandOnOneMessage()) return 0;
  }
  return 0;
}
