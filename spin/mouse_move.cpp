// A mouse move goes where the state says: a step of a held spin button, the caret of a mouse
// selection, or the hover cursors of an idle control.
#include "control/record_access.h"
#include "spin/held_button.h"
#include "spin/hover_cursor.h"
#include "spin/spin_handlers.h"
#include "spin/spin_state.h"
#include "spin/text_selection.h"

void OnMouseMove(HCTL hctl, HWND hwnd, LONG lp) {
  switch (DerefRecord(hctl)->SpinState) {
    case kSpinUpHeld:
    case kSpinDownHeld:
      StepHeldButton(hctl, hwnd);
      break;
    case kSpinSelecting:
      DragTextSelection(hctl, hwnd, lp);
      break;
    default:
      TrackHover(hctl, lp);
      break;
  }
}
