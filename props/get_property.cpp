// Reading the properties that are views on the text: nothing of them is stored apart from the
// text buffer, so each read derives its value afresh.
#include <cstring>

#include "control/property_indices.h"
#include "control/record_access.h"
#include "numtext/parse_display_text.h"
#include "props/property_messages.h"
#include "props/selection_bounds.h"
#include "props/undo_text.h"
#include "win16/user.h"

namespace {

// The host stores string results as a host string handle in its 4-byte slot.
void StoreHsz(LONG lp, HSZ hsz) {
  const DWORD value = hsz;
  void* slot = win16::MapWrite(static_cast<FARPTR>(lp), sizeof value);
  if (slot == nullptr) return;
  std::memcpy(slot, &value, sizeof value);
}

// Whether the program gave a slot for the answer: a null pointer names none, and a host string
// made for it would never be destroyed. A bad pointer faults here, before anything is made.
bool HasSlot(LONG lp) {
  return win16::MapWrite(static_cast<FARPTR>(lp), sizeof(DWORD)) != nullptr;
}

// A host string belongs to the segment of the control it was made for.
WORD ControlSegment(HCTL hctl) {
  return HIWORD(hctl);
}

LONG OnGetSelText(HCTL hctl, HWND hwnd, LONG lp) {
  if (!IsWindow(hwnd) || !HasSlot(lp)) return 0;
  const RealInputData* rec = DerefRecord(hctl);
  const char* text = TextBuffer(rec);
  const LONG length = static_cast<LONG>(std::strlen(text));
  const LONG caret = ClampCaret(rec->SelStart, length);
  const LONG selLength = ClampSelLength(caret, rec->SelLength, length);
  const LONG from = selLength < 0 ? caret + selLength : caret;
  const LONG count = selLength < 0 ? -selLength : selLength;
  char selected[kTextBufferSize];
  std::memcpy(selected, text + from, static_cast<size_t>(count));
  selected[count] = '\0';
  const FARPTR far = MapLS(selected, static_cast<DWORD>(count + 1));
  const HSZ hsz = VBCreateHsz(ControlSegment(hctl), far);
  UnMapLS(far);
  StoreHsz(lp, hsz);
  return 0;
}

LONG OnGetTextProperty(HCTL hctl, HWND hwnd, LONG lp) {
  if (!IsWindow(hwnd) || !HasSlot(lp)) return 0;
  // The text block stays locked, so its far pointer is good across the host call.
  const FARPTR text = DerefRecord(hctl)->lpText;
  StoreHsz(lp, VBCreateHsz(ControlSegment(hctl), text));
  return 0;
}

LONG OnGetValueReal(HCTL hctl, LONG lp) {
  const RealInputData* rec = DerefRecord(hctl);
  // A control whose window is gone has no text left; it reads as an empty one.
  const char* text = rec->hTextBlock != 0 ? TextBuffer(rec) : "";
  const float value = ParseDisplayText(hctl, text);
  void* slot = win16::MapWrite(static_cast<FARPTR>(lp), sizeof value);
  if (slot != nullptr) std::memcpy(slot, &value, sizeof value);
  return 0;
}

}  // namespace

std::optional<LONG> OnGetProperty(HCTL hctl, HWND hwnd, USHORT index, LONG lp) {
  switch (index) {
    case kPropSelText:
      return OnGetSelText(hctl, hwnd, lp);
    case kPropText:
      return OnGetTextProperty(hctl, hwnd, lp);
    case kPropUndo:
      // A read performs the undo and hands nothing back.
      RestoreUndoText(hctl, hwnd);
      return 0;
    case kPropValueReal:
      return OnGetValueReal(hctl, lp);
    default:
      return std::nullopt;
  }
}
