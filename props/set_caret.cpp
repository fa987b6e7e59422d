// The caret properties that shape the caret: a focused control at run time makes its caret
// anew so that the change shows at once; any other control shows it when it next gets the
// focus.
#include "contracts/display_runtime.h"
#include "control/property_indices.h"
#include "control/record_access.h"
#include "props/repaint.h"
#include "props/set_handlers.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace {

void StoreCaretField(RealInputData* rec, USHORT index, LONG value) {
  const SHORT low = static_cast<SHORT>(LOWORD(static_cast<DWORD>(value)));
  switch (index) {
    case kPropCaretHeight:
      rec->CaretHeight = low;
      break;
    case kPropCaretWidth:
      rec->CaretWidth = low;
      break;
    case kPropCaretColor:
      rec->CaretColor = value;
      break;
    case kPropCaretStyle:
      rec->CaretStyle = low;
      break;
    default:
      rec->CaretInterval = low;
      break;
  }
}

bool CaretIsLive(const RealInputData* rec) {
  return rec->Created != 0 && rec->HasFocus != 0 && VBGetMode() != kModeDesign;
}

void RemakeCaret(HCTL hctl, HWND hwnd) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->CaretShown != 0) {
    HideCaret(hwnd);
    rec->CaretShown = 0;
  }
  // The blink time it answers is not kept: the one saved when the focus came stays the one to
  // restore when it goes.
  KOCREATECARET(hwnd, rec->CaretHeight, rec->CaretWidth, rec->CaretColor, rec->CaretStyle,
                rec->CaretInterval, rec->FillColor,
                RecordFieldFar(hctl, offsetof(RealInputData, hCaretBitmap)));
  Repaint(hwnd);
  rec = DerefRecord(hctl);
  if (rec->CaretVisible != 0) {
    ShowCaret(hwnd);
    rec->CaretShown = 1;
  }
}

}  // namespace

LONG OnSetCaretProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value) {
  RealInputData* rec = DerefRecord(hctl);
  StoreCaretField(rec, index, value);
  if (CaretIsLive(rec)) RemakeCaret(hctl, hwnd);
  return 0;
}
