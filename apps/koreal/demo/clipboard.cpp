/*
 * Copies text between SDL's clipboard and the emulated one, converting between UTF-8 and
 * Windows-1252. Both last texts are remembered, so a text just carried across is not carried back.
 */
#include "demo/clipboard.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "locale/ansi_text.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace koreal::demo {
namespace {

// The emulated clipboard's text; nothing when it holds none or is open.
std::optional<std::string> EmulatedText() {
  // Past this line no path returns before CloseClipboard().
  if (!IsClipboardFormatAvailable(CF_TEXT) || !OpenClipboard(0)) return std::nullopt;
  std::optional<std::string> text;
  if (HANDLE h = GetClipboardData(CF_TEXT)) {
    const FARPTR far = GlobalLock(h);
    if (const auto* bytes = static_cast<const char*>(MapSL(far))) {
      // The block can be larger than its text, so the copy ends at the first zero or at the
      // block's end.
      text = std::string(bytes, strnlen(bytes, GlobalSize(h)));
    }
    GlobalUnlock(h);
  }
  CloseClipboard();
  return text;
}

bool PutEmulatedText(const std::string& text) {
  if (!OpenClipboard(0)) return false;
  EmptyClipboard();
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
  bool put = false;
  if (h != 0) {
    if (auto* bytes = static_cast<char*>(MapSL(GlobalLock(h)))) {
      std::memcpy(bytes, text.c_str(), text.size() + 1);
      GlobalUnlock(h);
      put = SetClipboardData(CF_TEXT, h) != 0;
    }
    // Once set, the block belongs to the clipboard; it is freed here only on failure.
    if (!put) GlobalFree(h);
  }
  CloseClipboard();
  return put;
}

}  // namespace

std::optional<std::string> ClipboardBridge::Import() {
  if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
  char* utf8 = SDL_GetClipboardText();
  if (utf8 == nullptr) return std::nullopt;
  std::string text = utf8;
  SDL_free(utf8);
  if (text == systemText_) return std::nullopt;
  const std::string bytes = ClipboardFromUtf8(text);
  if (!PutEmulatedText(bytes)) return std::nullopt;
  // Remembered only after the put succeeded, so a failed one is tried again at the next Import().
  systemText_ = text;
  ownText_ = bytes;
  return bytes;
}

void ClipboardBridge::Export() {
  const std::optional<std::string> bytes = EmulatedText();
  // An emptied emulated clipboard leaves the window system's text alone.
  if (!bytes || *bytes == ownText_) return;
  ownText_ = *bytes;
  systemText_ = Utf8FromClipboard(*bytes);
  SDL_SetClipboardText(systemText_.c_str());
}

}  // namespace koreal::demo
