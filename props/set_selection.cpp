// SelStart and SelLength: the host reads both from the record but leaves their assignment to
// the control, which keeps them inside the text.
#include <cstring>

#include "control/record_access.h"
#include "props/repaint.h"
#include "props/selection_bounds.h"
#include "props/set_handlers.h"

namespace {

LONG TextLength(const RealInputData* rec) {
  if (rec->hTextBlock == 0) return 0;
  return static_cast<LONG>(std::strlen(TextBuffer(rec)));
}

}  // namespace

LONG OnSetSelStart(HCTL hctl, HWND hwnd, LONG value) {
  RealInputData* rec = DerefRecord(hctl);
  rec->SelLength = 0;
  rec->SelStart = ClampCaret(value, TextLength(rec));
  RepaintWithErase(hwnd);
  return 0;
}

LONG OnSetSelLength(HCTL hctl, HWND hwnd, LONG value) {
  RealInputData* rec = DerefRecord(hctl);
  rec->SelLength = ClampSelLength(rec->SelStart, value, TextLength(rec));
  RepaintWithErase(hwnd);
  return 0;
}
