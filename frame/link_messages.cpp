// The link partners' side of the control: its value travels as text in the clipboard text
// format, the only one it offers and accepts.
#include <algorithm>
#include <cstring>

#include "contracts/realinputdata.h"
#include "control/record_access.h"
#include "frame/frame_handlers.h"
#include "win16/kernel.h"
#include "win16/messages.h"
#include "win16/user.h"

namespace {

constexpr LONG kGiven = 0;
constexpr LONG kNoMemory = 1;
constexpr LONG kUnsupportedFormat = 2;

// The partner's link record, which the give-data answer writes into.
LINKDATA* LinkRecord(LONG lp) {
  return static_cast<LINKDATA*>(win16::MapWrite(static_cast<FARPTR>(lp), sizeof(LINKDATA)));
}

}  // namespace

LONG OnLinkFormats(LONG lp) {
  return LOWORD(static_cast<DWORD>(lp)) == 0 ? CF_TEXT : 0;
}

// The text with its NUL in a new block that belongs to the host from now on.
LONG OnLinkGiveData(HCTL hctl, USHORT format, LONG lp) {
  if (format != CF_TEXT) return kUnsupportedFormat;
  LINKDATA* link = LinkRecord(lp);
  if (link == nullptr) return kNoMemory;
  const RealInputData* rec = DerefRecord(hctl);
  const char* text = rec->hTextBlock != 0 ? TextBuffer(rec) : "";
  const size_t size = std::strlen(text) + 1;
  link->size = static_cast<LONG>(size);
  link->block = GlobalAlloc(kTextBlockFlags, static_cast<DWORD>(size));
  if (link->block == 0) return kNoMemory;
  std::memcpy(MapSL(GlobalLock(link->block)), text, size);
  GlobalUnlock(link->block);
  return kGiven;
}

// The partner's text goes in through WM_SETTEXT like any other new text; the block stays the
// host's.
LONG OnLinkTakeData(HWND hwnd, USHORT format, LONG lp) {
  if (format != CF_TEXT) return kUnsupportedFormat;
  const auto* link =
      static_cast<const LINKDATA*>(win16::MapRead(static_cast<FARPTR>(lp), sizeof(LINKDATA)));
  if (link == nullptr || link->block == 0) return kGiven;
  const HGLOBAL block = link->block;
  const char* data = static_cast<const char*>(MapSL(GlobalLock(block)));
  // The block need not end in a NUL within its size, so the copy stops at the size too.
  char text[kTextBufferSize];
  size_t length =
      data != nullptr ? strnlen(data, std::min<size_t>(GlobalSize(block), kTextCapacity)) : 0;
  if (length > 0) std::memcpy(text, data, length);
  text[length] = '\0';
  const FARPTR far = MapLS(text, static_cast<DWORD>(length + 1));
  SendMessage(hwnd, WM_SETTEXT, 0, static_cast<LPARAM>(far));
  UnMapLS(far);
  GlobalUnlock(block);
  return kGiven;
}
