// The arrow cursors over the spin buttons while no button is held: the up arrow over the
// increment button, the down arrow over the decrement button, and the cursor that was shown
// before them back once the mouse leaves both.
#pragma once

#include "contracts/host_api.h"

void TrackHover(HCTL hctl, LONG lp);
