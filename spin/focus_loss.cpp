// The focus goes: the caret and its bitmap go with it and the system's blink time comes back,
// a held spin button or a mouse selection ends, and a value outside MinReal .. MaxReal is
// reported through InvalidEntry. The text stays as the user left it.
#include <optional>

#include "control/property_indices.h"
#include "control/record_access.h"
#include "control/redraw.h"
#include "spin/host_value.h"
#include "spin/spin_handlers.h"
#include "spin/spin_state.h"
#include "win16/gdi.h"
#include "win16/input.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace {

void RemoveCaret(HWND hwnd, RealInputData* rec) {
  if (rec->CaretShown != 0) HideCaret(hwnd);
  SetCaretBlinkTime(rec->SavedBlinkTime);
  DestroyCaret();
  if (rec->hCaretBitmap != 0) {
    DeleteObject(rec->hCaretBitmap);
    rec->hCaretBitmap = 0;
  }
}

// InvalidEntry is posted rather than fired, so that it arrives after the focus has moved and
// after LostFocus, which the default processing of this message raises. An empty text reads
// as 0.
void ReportValueOutOfRange(HCTL hctl, HWND hwnd) {
  const std::optional<float> value = ReadValueReal(hctl);
  if (!value) return;
  const RealInputData* rec = DerefRecord(hctl);
  if (*value > rec->MaxReal || *value < rec->MinReal) {
    PostMessage(hwnd, VBM_FIREEVENT, kEventInvalidEntry, 0);
  }
}

}  // namespace

void ForgetFocusAtDestroy(HCTL hctl, HWND hwnd) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->HasFocus == 0) return;
  rec->HasFocus = 0;
  RemoveCaret(hwnd, rec);
  if (GetCapture() == hwnd) ReleaseCapture();
  rec->SpinState = kSpinIdle;
}

void OnKillFocus(HCTL hctl, HWND hwnd) {
  RealInputData* rec = DerefRecord(hctl);
  rec->HasFocus = 0;
  RemoveCaret(hwnd, rec);
  // A repeat loop running below this message sees the idle state and ends.
  if (GetCapture() == hwnd) ReleaseCapture();
  rec->SpinState = kSpinIdle;
  Redraw(hwnd, hctl);
  ReportValueOutOfRange(hctl, hwnd);
  // The selection is shown only while focused.
  if (DerefRecord(hctl)->SelLength != 0) InvalidateRect(hwnd, nullptr, FALSE);
}
