// The fresh start between tests. It resets state and settings only; objects are freed by
// their owners, and a leak stays visible in the live counts.
#include "clock_internal.h"
#include "keys.h"
#include "queue.h"
#include "selectors.h"
#include "win16/input.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace win16 {

void ResetForTest() {
  ResetQueue();
  ResetKeysAndBeeps();
  ResetInputForTest();
  SetCursor(0);
  SetClockMode(ClockMode::Virtual);
  SetVirtualTime(0);
  SetInputSource(nullptr);
  SetWinIniPath(nullptr);
  ResetFaultHandler();
  FailNextGlobalAllocs(0);
}

}  // namespace win16
