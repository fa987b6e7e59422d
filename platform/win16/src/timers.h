// Timers, as the message queue reads them.
#pragma once

#include "win16/clock.h"
#include "win16/user.h"

namespace win16 {

// When the next timer whose WM_TIMER passes the filter falls due; empty for none.
DueTime NextTimerDue(HWND filter, UINT first, UINT last);
// The WM_TIMER of the earliest due timer that passes the filter. Removing it starts the
// timer's next period from now.
bool TakeDueTimer(HWND filter, UINT first, UINT last, bool remove, MSG* msg);

}  // namespace win16
