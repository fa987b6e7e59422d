#include "spin/text_selection.h"

#include "contracts/display_runtime.h"
#include "control/record_access.h"
#include "control/redraw.h"
#include "spin/spin_state.h"
#include "win16/input.h"

void StartTextSelection(HCTL hctl, HWND hwnd, LONG lp) {
  // Only the x coordinate counts: the text is one line.
  const LONG at = TXTWHICHCHAR(hctl, GET_X_LPARAM(lp));
  RealInputData* rec = DerefRecord(hctl);
  rec->SpinState = kSpinSelecting;
  rec->SelStart = at;
  rec->SelLength = 0;
  SetCapture(hwnd);
  Redraw(hwnd, hctl);
}

void DragTextSelection(HCTL hctl, HWND hwnd, LONG lp) {
  const LONG at = TXTWHICHCHAR(hctl, GET_X_LPARAM(lp));
  RealInputData* rec = DerefRecord(hctl);
  // The anchor, SelStart + SelLength, stays at the press.
  rec->SelLength -= at - rec->SelStart;
  rec->SelStart = at;
  Redraw(hwnd, hctl);
}
