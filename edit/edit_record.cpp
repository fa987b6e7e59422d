/*
 * Measures the text and relates caret and anchor to it.
 */
#include "edit/edit_record.h"

#include <cstring>

#include "numtext/separator_index.h"
#include "props/selection_bounds.h"

LONG TextLength(const RealInputData* rec) {
  return static_cast<LONG>(strnlen(TextBuffer(rec), kTextCapacity));
}

void KeepSelectionInText(RealInputData* rec) {
  const LONG length = TextLength(rec);
  rec->SelStart = ClampCaret(rec->SelStart, length);
  // Uses the caret just clamped, so it must come second.
  rec->SelLength = ClampSelLength(rec->SelStart, rec->SelLength, length);
}

SHORT CaretSeparatorOffset(HCTL hctl, const RealInputData* rec) {
  const SHORT separator = SeparatorIndex(hctl, TextBuffer(rec));
  // Separator 3 and caret 5 give -2: negative means the caret is behind the separator.
  return static_cast<SHORT>(static_cast<WORD>(separator) - static_cast<WORD>(rec->SelStart));
}
