// Clipboard transfer of the control's text in the text format.
#include <algorithm>
#include <cstring>

#include "contracts/display_runtime.h"
#include "selection.h"
#include "win16/kernel.h"
#include "win16/messages.h"
#include "win16/paint.h"

namespace {

constexpr size_t kCapacity = 1024;

size_t TextLength(const char* text, size_t limit) {
  return strnlen(text, limit);
}

}  // namespace

KORUN_API void KOCBCOPY(HWND hwnd, FARPTR lpText, LONG selStart, LONG selLength) {
  const std::string_view whole = win16::FarString(lpText, kCapacity);
  const char* text = whole.data();
  if (text == nullptr) return;
  const korun::Selection sel = korun::SelectionOf(whole.size(), selStart, selLength);
  const size_t count = sel.end - sel.begin;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(count + 1));
  if (block == 0) return;
  char* copy = static_cast<char*>(MapSL(GlobalLock(block)));
  memcpy(copy, text + sel.begin, count);
  copy[count] = '\0';
  GlobalUnlock(block);
  if (!OpenClipboard(hwnd)) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  if (SetClipboardData(CF_TEXT, block) == 0) GlobalFree(block);
  CloseClipboard();
}

KORUN_API void KOCBPASTE(HWND hwnd, FARPTR lpBuffer, LONG selStart, LONG selLength, LONG capacity) {
  const std::string_view text = win16::FarString(lpBuffer, kCapacity);
  if (text.data() == nullptr || !OpenClipboard(hwnd)) return;
  const size_t length = text.size();
  // The text is never let past the buffer's 1024 characters, whatever limit is asked for.
  const size_t limit = static_cast<size_t>(std::clamp<LONG>(capacity, 0, kCapacity));
  HGLOBAL block = GetClipboardData(CF_TEXT);
  const char* clip = block == 0 ? nullptr : static_cast<const char*>(MapSL(GlobalLock(block)));
  if (clip != nullptr) {
    const korun::Selection sel = korun::SelectionOf(length, selStart, selLength);
    const size_t kept = length - (sel.end - sel.begin);
    const size_t room = kept >= limit ? 0 : limit - kept;
    const size_t inserted = std::min(TextLength(clip, GlobalSize(block)), room);
    // Mapped for what the paste writes: the longer of the old and the new text, with its NUL.
    auto* buffer = static_cast<char*>(
        win16::MapWrite(lpBuffer, static_cast<DWORD>(std::max(length, kept + inserted) + 1)));
    memmove(buffer + sel.begin + inserted, buffer + sel.end, length - sel.end + 1);
    memcpy(buffer + sel.begin, clip, inserted);
    // A limit below the text's own length cuts the text there too.
    if (kept + inserted > limit) buffer[limit] = '\0';
    GlobalUnlock(block);
  }
  CloseClipboard();
}
