// The clipboard keys. A paste offers the whole new text to the control through WM_SETTEXT, as
// a program's assignment would, so that it is tested, may be corrected or refused by the
// program's InvalidSetText code, is formatted, and raises Change. A paste whose amount would
// show with other digits than the person pasted is refused as a digit past the limit is.
#include <cstring>

#include "contracts/display_runtime.h"
#include "control/redraw.h"
#include "edit/caret_steps.h"
#include "edit/char_steps.h"
#include "edit/edit_record.h"
#include "edit/key_steps.h"
#include "win16/kernel.h"
#include "win16/user.h"

void CopyKey(HCTL hctl, HWND hwnd) {
  const RealInputData* rec = DerefRecord(hctl);
  KOCBCOPY(hwnd, rec->lpText, rec->SelStart, rec->SelLength);
}

void CutKey(HCTL hctl, HWND hwnd) {
  CopyKey(hctl, hwnd);
  RealInputData* rec = DerefRecord(hctl);
  if (rec->ReadOnly == 0) {
    KODELETESELTEXT(rec->lpText, rec->SelStart, rec->SelLength);
    if (rec->SelLength < 0) rec->SelStart += rec->SelLength;
    rec->SelLength = 0;
    // Unlike Delete, the caret stays where the selection began.
    ReformatAtCaret(hctl, hwnd);
  }
  Redraw(hwnd, hctl);
}

void PasteKey(HCTL hctl, HWND hwnd) {
  const RealInputData* rec = DerefRecord(hctl);
  if (rec->ReadOnly != 0) return;
  // The new text is put together in a copy, which the clipboard text never takes past 1024
  // characters.
  char work[kTextBufferSize];
  const size_t length = static_cast<size_t>(TextLength(rec));
  std::memcpy(work, TextBuffer(rec), length);
  work[length] = '\0';
  const FARPTR workFar = MapLS(work, sizeof work);
  KOCBPASTE(hwnd, workFar, rec->SelStart, rec->SelLength, static_cast<LONG>(kTextCapacity));
  if (DigitsShowAsTyped(hctl, work)) {
    SendMessage(hwnd, WM_SETTEXT, 0, static_cast<LPARAM>(workFar));
  } else {
    RefuseDigit(hctl, hwnd);
  }
  UnMapLS(workFar);
}
