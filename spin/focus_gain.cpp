// The focus arrives: the text as it is now becomes the undo copy, and the control makes its own
// caret from the caret properties, shown only when CaretVisible is on.
#include <cstring>

#include "contracts/display_runtime.h"
#include "control/record_access.h"
#include "control/redraw.h"
#include "spin/spin_handlers.h"
#include "win16/paint.h"

namespace {

void TakeUndoCopy(const RealInputData* rec) {
  const char* text = TextBuffer(rec);
  if (text == nullptr) return;
  const size_t length = strnlen(text, kTextCapacity);
  char* undo = UndoBuffer(rec);
  std::memcpy(undo, text, length);
  undo[length] = '\0';
}

}  // namespace

void OnSetFocus(HCTL hctl, HWND hwnd) {
  RealInputData* rec = DerefRecord(hctl);
  rec->HasFocus = 1;
  TakeUndoCopy(rec);
  // The runtime writes the caret's bitmap into the record and answers the blink time it
  // replaced, which the focus loss puts back.
  const USHORT blinkBefore = KOCREATECARET(
      hwnd, rec->CaretHeight, rec->CaretWidth, rec->CaretColor, rec->CaretStyle, rec->CaretInterval,
      rec->FillColor, RecordFieldFar(hctl, offsetof(RealInputData, hCaretBitmap)));
  rec = DerefRecord(hctl);
  rec->SavedBlinkTime = blinkBefore;
  if (rec->CaretVisible != 0) {
    ShowCaret(hwnd);
    rec->CaretShown = 1;
  }
  Redraw(hwnd, hctl);
}
