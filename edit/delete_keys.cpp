// Backspace and Delete. Without a selection they remove only digits: the decimal character,
// thousands characters, the sign and the currency symbol go only with a selection, and the
// rebuild puts back whatever the number's form needs.
#include <cstring>

#include "contracts/display_runtime.h"
#include "control/redraw.h"
#include "edit/caret_steps.h"
#include "edit/edit_record.h"
#include "edit/key_steps.h"

namespace {

// Removes the selected characters; the caret goes to their left end and the selection is gone.
void RemoveSelection(RealInputData* rec) {
  KODELETESELTEXT(rec->lpText, rec->SelStart, rec->SelLength);
  if (rec->SelLength < 0) rec->SelStart += rec->SelLength;
  if (rec->SelStart < 0) rec->SelStart = 0;
  rec->SelLength = 0;
}

// Removes the character at index `at`; the characters behind it, terminator included, move
// one place left.
void RemoveCharAt(RealInputData* rec, LONG at) {
  char* text = TextBuffer(rec);
  const LONG length = TextLength(rec);
  std::memmove(text + at, text + at + 1, static_cast<size_t>(length - at));
}

}  // namespace

void BackspaceKey(HCTL hctl, HWND hwnd) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->ReadOnly != 0) return;
  if (rec->SelLength != 0) {
    RemoveSelection(rec);
  } else if (IsDigitBeforeCaret(hctl) != 0) {
    RemoveCharAt(rec, rec->SelStart - 1);
    --rec->SelStart;
  } else if (rec->SelStart > 0) {
    // The caret steps over what is not a digit without removing it.
    --rec->SelStart;
  }
  ReformatAtCaret(hctl, hwnd);
  Redraw(hwnd, hctl);
}

void DeleteKey(HCTL hctl, HWND hwnd, bool shift) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->ReadOnly != 0) return;
  if (rec->SelLength != 0) {
    // Shift+Delete cuts.
    if (shift) KOCBCOPY(hwnd, rec->lpText, rec->SelStart, rec->SelLength);
    rec = DerefRecord(hctl);
    RemoveSelection(rec);
    SkipToDigit(hctl);
  } else if (IsDigitAtCaret(hctl) != 0) {
    RemoveCharAt(rec, rec->SelStart);
  }
  ReformatAtCaret(hctl, hwnd);
  Redraw(hwnd, hctl);
}
