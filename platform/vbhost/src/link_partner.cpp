// The link partner's side of a conversation with a control: which clipboard formats it offers,
// the data it gives, and a text poked into it. The control's value travels in global blocks:
// a block it gives becomes the host's, a block the host pokes stays the host's.
#include <cstring>

#include "host_state.h"
#include "win16/kernel.h"

namespace vbhost {
namespace {

// No control offers this many formats; the list ends here even if one never answers 0.
constexpr WORD kMaxLinkFormats = 16;

// The block's whole content; the block is unlocked again before this returns.
std::string BlockBytes(HGLOBAL block) {
  const DWORD size = GlobalSize(block);
  const char* p = static_cast<const char*>(MapSL(GlobalLock(block)));
  std::string bytes = p != nullptr ? std::string(p, size) : std::string();
  if (p != nullptr) GlobalUnlock(block);
  return bytes;
}

}  // namespace

std::vector<USHORT> Host::LinkFormats(HCTL hctl) {
  std::vector<USHORT> formats;
  for (WORD position = 0; position < kMaxLinkFormats; ++position) {
    const LONG format = Send(hctl, VBM_LINKFORMATS, 0, static_cast<LPARAM>(position));
    if (format == 0) break;
    formats.push_back(static_cast<USHORT>(format));
  }
  return formats;
}

LinkGiven Host::LinkRequest(HCTL hctl, USHORT format) {
  LINKDATA link{0, 0, 0};
  const FARPTR far = MapLS(&link, sizeof link);
  LinkGiven given;
  given.answer = Send(hctl, VBM_LINKGIVEDATA, format, static_cast<LPARAM>(far));
  UnMapLS(far);
  given.size = link.size;
  if (given.answer != 0 || link.block == 0) return given;
  const HGLOBAL block = link.block;
  given.blockSize = GlobalSize(block);
  given.bytes = BlockBytes(block);
  given.text = given.bytes.substr(0, given.bytes.find('\0'));
  GlobalFree(block);
  return given;
}

std::optional<LONG> Host::LinkPoke(HCTL hctl, std::string_view text, USHORT format) {
  const DWORD size = static_cast<DWORD>(text.size() + 1);
  const HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size);
  char* p = block != 0 ? static_cast<char*>(MapSL(GlobalLock(block))) : nullptr;
  if (p == nullptr) {
    if (block != 0) GlobalFree(block);
    return std::nullopt;
  }
  std::memcpy(p, text.data(), text.size());
  p[text.size()] = '\0';
  GlobalUnlock(block);
  LINKDATA link{0, static_cast<LONG>(size), block};
  const FARPTR far = MapLS(&link, sizeof link);
  const LONG answer = Send(hctl, VBM_LINKTAKEDATA, format, static_cast<LPARAM>(far));
  UnMapLS(far);
  GlobalFree(block);
  return answer;
}

}  // namespace vbhost
