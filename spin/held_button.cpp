#include "spin/held_button.h"

#include "control/record_access.h"
#include "spin/spin_state.h"
#include "spin/spin_step.h"
#include "win16/kernel.h"
#include "win16/user.h"

void StepHeldButton(HCTL hctl, HWND hwnd) {
  const RealInputData* rec = DerefRecord(hctl);
  if (!RepeatIsDue(GetCurrentTime(), rec->NextRepeatTime)) return;
  const float change = rec->SpinChangeReal;
  SpinStep(hwnd, hctl, rec->SpinState == kSpinUpHeld ? change : -change);
  if (!IsWindow(hwnd)) return;
  // The next step is due SpinSpeed after this one was made, not after it was due.
  RealInputData* after = DerefRecord(hctl);
  after->NextRepeatTime = GetCurrentTime() + static_cast<DWORD>(after->SpinSpeed);
}
