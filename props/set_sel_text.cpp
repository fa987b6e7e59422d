// SelText: the selection replaced by a string. The new text goes in through WM_SETTEXT like
// every text from outside, so it is tested, may be refused by the program, is formatted, and
// raises Change there.
#include <cstring>
#include <string_view>

#include "contracts/display_runtime.h"
#include "control/record_access.h"
#include "numtext/format_display_text.h"
#include "numtext/separator_index.h"
#include "props/selection_bounds.h"
#include "props/set_handlers.h"
#include "win16/user.h"

namespace {

// How many characters of an inserted string of length n fit. The limit counts the text as it
// was before the selection was removed, so a long string never takes the room it freed.
size_t InsertableLength(size_t n, size_t remaining, size_t before) {
  if (n + remaining <= kTextCapacity) return n;
  return before >= kTextCapacity - 1 ? 0 : kTextCapacity - 1 - before;
}

// Builds the new text in copy: the current text with the selection replaced by insert.
void ReplaceSelection(const RealInputData* rec, std::string_view insert, char* copy) {
  std::strcpy(copy, TextBuffer(rec));
  const LONG before = static_cast<LONG>(std::strlen(copy));
  const LONG caret = ClampCaret(rec->SelStart, before);
  const LONG selLength = ClampSelLength(caret, rec->SelLength, before);
  const FARPTR far = MapLS(copy, kTextBufferSize);
  KODELETESELTEXT(far, caret, selLength);
  UnMapLS(far);
  const size_t at = static_cast<size_t>(selLength < 0 ? caret + selLength : caret);
  const size_t remaining = std::strlen(copy);
  const size_t count = InsertableLength(insert.size(), remaining, static_cast<size_t>(before));
  std::memmove(copy + at + count, copy + at, remaining - at + 1);
  if (count != 0) std::memcpy(copy + at, insert.data(), count);
}

}  // namespace

LONG OnSetSelText(HCTL hctl, HWND hwnd, LONG value) {
  if (hwnd == 0) return 0;
  RealInputData* rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return 0;
  // No more than a text holds can be inserted.
  const std::string_view insert = win16::FarString(static_cast<FARPTR>(value), kTextCapacity);
  char copy[kTextBufferSize];
  ReplaceSelection(rec, insert, copy);
  rec->SelLength = 0;

  const FARPTR far = MapLS(copy, kTextBufferSize);
  SendMessage(hwnd, WM_SETTEXT, 0, static_cast<LPARAM>(far));
  UnMapLS(far);

  // The program's event code may have destroyed the control meanwhile.
  if (!IsWindow(hwnd)) return 0;
  rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return 0;
  // An accepted text left the caret at the decimal character; a refused one is formatted again
  // with the caret at the distance from it that it had.
  const SHORT offset = static_cast<SHORT>(SeparatorIndex(hctl, TextBuffer(rec)) - rec->SelStart);
  FormatDisplayText(hctl, hwnd, offset);
  return 0;
}
