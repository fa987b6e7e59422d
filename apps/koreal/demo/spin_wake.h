// While a spin button of a KoRealInput is held, the control's repeat loop polls the queue
// without pause and makes its next step once the clock has passed the NextRepeatTime of its
// record. Read through the host, that time tells the demo until when the loop has nothing to do
// but wait for input, so that the poll can rest until then instead of waking every millisecond.
#pragma once

#include "vbhost/host.h"
#include "win16/clock.h"

namespace koreal::demo {

// When the repeat loop of the control holding the mouse capture acts next by itself: the
// millisecond after its NextRepeatTime, while its SpinState says that one of its spin buttons
// is held. Empty when no KoRealInput holds the capture or none of its buttons is held.
win16::DueTime HeldSpinStepDue(const vbhost::Host& host, HWND capture);

}  // namespace koreal::demo
