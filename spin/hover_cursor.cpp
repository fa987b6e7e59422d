#include "spin/hover_cursor.h"

#include "control/library.h"
#include "control/record_access.h"
#include "spin/spin_handlers.h"
#include "spin/spin_state.h"
#include "win16/user.h"

namespace {

HCURSOR ArrowFor(SHORT button) {
  return button == kSpinUpHeld ? SpinUpCursor() : SpinDownCursor();
}

}  // namespace

void TrackHover(HCTL hctl, LONG lp) {
  RealInputData* rec = DerefRecord(hctl);
  const SHORT button = SpinButtonAt(*rec, lp);
  if (button != kSpinIdle) {
    // Only the first arrow keeps what it replaced: moving from one button to the other must
    // not save the other arrow.
    const HCURSOR previous = SetCursor(ArrowFor(button));
    if (rec->SpinHover == kSpinIdle) rec->hSavedCursor = previous;
    rec->SpinHover = button;
    return;
  }
  if (rec->hSavedCursor != 0) {
    SetCursor(rec->hSavedCursor);
    rec->hSavedCursor = 0;
    rec->SpinHover = kSpinIdle;
  }
}

std::optional<LONG> OnSetCursor(HCTL hctl) {
  const SHORT hover = DerefRecord(hctl)->SpinHover;
  if (hover != kSpinUpHeld && hover != kSpinDownHeld) return std::nullopt;
  SetCursor(ArrowFor(hover));
  return 1;
}
