/*
 * Tests a mouse point against the two button rectangles kept in the record.
 */
#include "spin/spin_state.h"
#include "win16/messages.h"

namespace {

bool Contains(RECT r, SHORT x, SHORT y) {
  return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

}  // namespace

SHORT SpinButtonAt(const RealInputData& rec, LONG lp) {
  // Signed, since a captured mouse reports negative coordinates left of or above the window.
  const SHORT x = GET_X_LPARAM(lp);
  const SHORT y = GET_Y_LPARAM(lp);
  if (Contains(rec.SpinUpRect, x, y)) return kSpinUpHeld;
  if (Contains(rec.SpinDownRect, x, y)) return kSpinDownHeld;
  return kSpinIdle;
}
