// The runtime's in-place text edits: clearing a buffer, removing and replacing the selection.
// Texts live in the control's 1025-byte buffers and never grow past 1024 characters. Each edit
// maps its buffer for the bytes it writes, so a buffer smaller than that faults.
#include <algorithm>
#include <cstring>

#include "contracts/display_runtime.h"
#include "selection.h"
#include "win16/kernel.h"

namespace {

constexpr size_t kCapacity = 1024;  // characters a text buffer holds, without its NUL

// The text's length, looking no further than the buffer's 1024 characters.
size_t TextLength(FARPTR text) {
  return win16::FarString(text, kCapacity).size();
}

// The text, mapped for writing its first `bytes` bytes.
char* Writable(FARPTR text, size_t bytes) {
  return static_cast<char*>(win16::MapWrite(text, static_cast<DWORD>(bytes)));
}

}  // namespace

KORUN_API void KOCLEARTEXT(FARPTR lpBuffer, USHORT count) {
  // A text buffer is 1025 bytes; a larger count must not clear whatever lies behind it.
  const size_t cleared = std::min<size_t>(count, kCapacity + 1);
  if (cleared == 0) return;
  if (char* buffer = Writable(lpBuffer, cleared)) memset(buffer, 0, cleared);
}

KORUN_API void KODELETESELTEXT(FARPTR lpText, LONG selStart, LONG selLength) {
  const size_t length = TextLength(lpText);
  char* text = Writable(lpText, length + 1);
  if (text == nullptr) return;
  const korun::Selection sel = korun::SelectionOf(length, selStart, selLength);
  // Move the tail, with its terminating NUL, over the selected characters.
  memmove(text + sel.begin, text + sel.end, length - sel.end + 1);
}

KORUN_API LONG KOREPLACESELTEXT(FARPTR lpText, LONG selStart, LONG selLength,
                                FARPTR lpReplacement) {
  const size_t length = TextLength(lpText);
  const korun::Selection sel = korun::SelectionOf(length, selStart, selLength);
  const size_t kept = length - (sel.end - sel.begin);
  // The replacement is cut so that the text stays within the buffer.
  const std::string_view replacement = win16::FarString(lpReplacement, kCapacity);
  const size_t inserted = std::min(replacement.size(), kCapacity - kept);
  char* text = Writable(lpText, std::max(length, kept + inserted) + 1);
  if (text == nullptr) return 0;
  memmove(text + sel.begin + inserted, text + sel.end, length - sel.end + 1);
  if (inserted != 0) memcpy(text + sel.begin, replacement.data(), inserted);
  return static_cast<LONG>(sel.begin + inserted);
}
