// What the mouse is doing to the control, as SpinState and SpinHover hold it, and which spin
// button lies under a point.
#pragma once

#include "contracts/realinputdata.h"

constexpr SHORT kSpinIdle = 0;
constexpr SHORT kSpinSelecting = 1;  // the left button went down in the text
constexpr SHORT kSpinUpHeld = 2;     // also SpinHover over the increment button
constexpr SHORT kSpinDownHeld = 3;   // also SpinHover over the decrement button

// The spin button under the point of a mouse message's long parameter: kSpinUpHeld,
// kSpinDownHeld, or kSpinIdle for none. Both rectangles include all four bounds; where they
// meet the increment button wins.
SHORT SpinButtonAt(const RealInputData& rec, LONG lp);

// Whether the time for the next repeat step has passed. The clock wraps round 2^32 ms, so the
// two times are compared by their distance rather than by their size.
constexpr bool RepeatIsDue(DWORD now, DWORD nextRepeatTime) {
  return static_cast<LONG>(now - nextRepeatTime) > 0;
}
