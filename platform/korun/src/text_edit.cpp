// The runtime's in-place text edits: clearing a buffer, removing and replacing the selection.
// Texts live in the control's 1025-byte buffers and never grow past 1024 characters.
#include <cstring>

#include "control/display_runtime.h"
#include "selection.h"
#include "win16/kernel.h"

namespace {

constexpr size_t kCapacity = 1024;  // characters a text buffer holds, without its NUL

// The text's length, looking no further than the buffer reaches.
size_t TextLength(const char* text) {
  return strnlen(text, kCapacity);
}

}  // namespace

KORUN_API void KOCLEARTEXT(FARPTR lpBuffer, USHORT count) {
  auto* buffer = static_cast<char*>(MapSL(lpBuffer));
  if (buffer == nullptr) return;
  // A text buffer is 1025 bytes; a larger count must not clear whatever lies behind it.
  memset(buffer, 0, count < kCapacity + 1 ? count : kCapacity + 1);
}

KORUN_API void KODELETESELTEXT(FARPTR lpText, LONG selStart, LONG selLength) {
  auto* text = static_cast<char*>(MapSL(lpText));
  if (text == nullptr) return;
  const size_t length = TextLength(text);
  const korun::Selection sel = korun::SelectionOf(length, selStart, selLength);
  // Move the tail, with its terminating NUL, over the selected characters.
  memmove(text + sel.begin, text + sel.end, length - sel.end + 1);
}

KORUN_API LONG KOREPLACESELTEXT(FARPTR lpText, LONG selStart, LONG selLength,
                                FARPTR lpReplacement) {
  auto* text = static_cast<char*>(MapSL(lpText));
  if (text == nullptr) return 0;
  const char* replacement = static_cast<const char*>(MapSL(lpReplacement));
  const size_t length = TextLength(text);
  const korun::Selection sel = korun::SelectionOf(length, selStart, selLength);
  const size_t kept = length - (sel.end - sel.begin);
  // The replacement is cut so that the text stays within the buffer.
  size_t inserted = replacement == nullptr ? 0 : TextLength(replacement);
  if (inserted > kCapacity - kept) inserted = kCapacity - kept;
  memmove(text + sel.begin + inserted, text + sel.end, length - sel.end + 1);
  if (inserted != 0) memcpy(text + sel.begin, replacement, inserted);
  return static_cast<LONG>(sel.begin + inserted);
}
