// End, Home, Left and Right. Without Shift the selection goes and the caret moves from where it
// is, wherever the anchor was; with Shift the caret moves and the anchor stays, so SelLength
// changes by the opposite amount.
#include "control/redraw.h"
#include "edit/edit_record.h"
#include "edit/key_steps.h"
#include "win16/user.h"

namespace {

// The caret goes to `to`; with extend the anchor stays where it was.
void MoveCaretTo(RealInputData* rec, LONG to, bool extend) {
  if (extend) {
    rec->SelLength += rec->SelStart - to;
  } else {
    rec->SelLength = 0;
  }
  rec->SelStart = to;
}

LONG Target(const RealInputData* rec, USHORT vk) {
  const LONG length = TextLength(rec);
  switch (vk) {
    case VK_END:
      return length;
    case VK_HOME:
      return 0;
    case VK_LEFT:
      return rec->SelStart > 0 ? rec->SelStart - 1 : 0;
    default:  // VK_RIGHT
      return rec->SelStart < length ? rec->SelStart + 1 : length;
  }
}

}  // namespace

void MoveCaretForKey(HCTL hctl, HWND hwnd, USHORT vk, bool shift) {
  RealInputData* rec = DerefRecord(hctl);
  MoveCaretTo(rec, Target(rec, vk), shift);
  Redraw(hwnd, hctl);
}
