// The clock and the idle steps of message loops: the one place where time moves and where
// the input source is asked for input.
#pragma once

#include "win16/clock.h"
#include "win16/types.h"

namespace win16 {

DWORD Now();

// A blocking wait found nothing to return. Asks the input source for what is due; when
// nothing is, moves the clock to the earlier of the source's next input and `nextTimerDue`.
// False when nothing can ever arrive, so the wait must give up.
bool IdleWait(DueTime nextTimerDue);

// A polling look found nothing: asks the input source, and when nothing was delivered lets a
// millisecond pass (on the real clock longer when the source knows that the polling loop has
// nothing to act on before a later moment: InputSource::PollQuietUntil). True when the source
// delivered something.
bool IdlePoll();

}  // namespace win16
