// Host strings: NUL-terminated ones (HSZ, 16-bit handles) and counted ones (HLSTR, 32-bit
// handles). Their characters live in global blocks, so the far pointers the host hands out are
// real; each live one is counted as a "host string".
#include <cstring>

#include "host_state.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"

namespace vbhost {
namespace {

win16::LiveCounter gHostStrings("host strings");

// The high word of every counted string handle; the low word is its block.
constexpr WORD kHlstrTag = 0x484C;

HGLOBAL BlockOfHlstr(HLSTR h) {
  return LOWORD(h);
}

// selector:0 of a block without changing its lock count.
FARPTR FarOfBlock(HGLOBAL block) {
  FARPTR far = GlobalLock(block);
  GlobalUnlock(block);
  return far;
}

HGLOBAL BlockWith(const char* bytes, size_t length) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, static_cast<DWORD>(length + 1));
  if (block == 0) return 0;
  char* p = static_cast<char*>(MapSL(FarOfBlock(block)));
  if (bytes != nullptr && length != 0) std::memcpy(p, bytes, length);
  p[length] = '\0';
  return block;
}

}  // namespace

std::optional<std::string> FarText(FARPTR p) {
  const std::string_view text = win16::FarString(p, kMaxHostString + 1);
  if (text.size() > kMaxHostString) return std::nullopt;
  return std::string(text);
}

HSZ MakeHsz(const std::string& text) {
  Host::State* s = CurrentState();
  if (s == nullptr || text.size() > kMaxHostString) return 0;
  HGLOBAL block = BlockWith(text.data(), text.size());
  if (block == 0) return 0;
  s->hszs.insert(block);
  gHostStrings.Add();
  return block;
}

std::string HszText(HSZ hsz) {
  Host::State* s = CurrentState();
  if (s == nullptr || s->hszs.count(hsz) == 0) return std::string();
  return FarText(FarOfBlock(hsz)).value_or(std::string());
}

void FreeHsz(HSZ hsz) {
  Host::State* s = CurrentState();
  if (s == nullptr || s->hszs.erase(hsz) == 0) return;
  GlobalFree(hsz);
  gHostStrings.Remove();
}

HLSTR MakeHlstr(const std::string& text) {
  Host::State* s = CurrentState();
  if (s == nullptr || text.size() > kMaxHostString) return 0;
  HGLOBAL block = BlockWith(text.data(), text.size());
  if (block == 0) return 0;
  HLSTR h = MAKELONG(block, kHlstrTag);
  s->hlstrs[h] = static_cast<USHORT>(text.size());
  gHostStrings.Add();
  return h;
}

std::string HlstrText(HLSTR hlstr) {
  Host::State* s = CurrentState();
  if (s == nullptr) return std::string();
  auto it = s->hlstrs.find(hlstr);
  if (it == s->hlstrs.end()) return std::string();
  const char* p = static_cast<const char*>(MapSL(FarOfBlock(BlockOfHlstr(hlstr))));
  return std::string(p, it->second);
}

bool ReplaceHlstr(HLSTR hlstr, const std::string& text) {
  Host::State* s = CurrentState();
  if (s == nullptr || text.size() > kMaxHostString) return false;
  auto it = s->hlstrs.find(hlstr);
  if (it == s->hlstrs.end()) return false;
  HGLOBAL block = BlockOfHlstr(hlstr);
  // The block keeps its selector when it grows, so far pointers to the string stay good.
  if (GlobalReAlloc(block, static_cast<DWORD>(text.size() + 1), GMEM_MOVEABLE) == 0) return false;
  char* p = static_cast<char*>(MapSL(FarOfBlock(block)));
  std::memcpy(p, text.data(), text.size());
  p[text.size()] = '\0';
  it->second = static_cast<USHORT>(text.size());
  return true;
}

void FreeHlstr(HLSTR hlstr) {
  Host::State* s = CurrentState();
  if (s == nullptr || s->hlstrs.erase(hlstr) == 0) return;
  GlobalFree(BlockOfHlstr(hlstr));
  gHostStrings.Remove();
}

int32_t Host::LiveHostStrings() {
  return gHostStrings.count();
}

}  // namespace vbhost

// --- The services ----------------------------------------------------------------------------
using vbhost::CurrentState;
using vbhost::MoveRecordsIfStrict;

namespace {

void MoveOnEntry() {
  if (vbhost::Host::State* s = CurrentState()) MoveRecordsIfStrict(*s);
}

}  // namespace

HSZ VBCreateHsz(WORD /*segment*/, FARPTR lpsz) {
  MoveOnEntry();
  std::optional<std::string> text = vbhost::FarText(lpsz);
  return text ? vbhost::MakeHsz(*text) : 0;
}

HSZ VBDestroyHsz(HSZ hsz) {
  MoveOnEntry();
  vbhost::FreeHsz(hsz);
  return 0;
}

FARPTR VBDerefHsz(HSZ hsz) {
  MoveOnEntry();
  vbhost::Host::State* s = CurrentState();
  if (s == nullptr || s->hszs.count(hsz) == 0) return 0;
  return vbhost::FarOfBlock(hsz);
}

HLSTR VBCreateHlstr(FARPTR pb, USHORT cb) {
  MoveOnEntry();
  const char* bytes = static_cast<const char*>(win16::MapRead(pb, cb));
  // A null source makes a string of cb zero bytes for the caller to fill.
  std::string text = bytes == nullptr ? std::string(cb, '\0') : std::string(bytes, cb);
  return vbhost::MakeHlstr(text);
}

USHORT VBGetHlstrLen(HLSTR hlstr) {
  MoveOnEntry();
  vbhost::Host::State* s = CurrentState();
  if (s == nullptr) return 0;
  auto it = s->hlstrs.find(hlstr);
  return it == s->hlstrs.end() ? 0 : it->second;
}

FARPTR VBDerefHlstr(HLSTR hlstr) {
  MoveOnEntry();
  vbhost::Host::State* s = CurrentState();
  if (s == nullptr || s->hlstrs.count(hlstr) == 0) return 0;
  return vbhost::FarOfBlock(vbhost::BlockOfHlstr(hlstr));
}

void VBDestroyHlstr(HLSTR hlstr) {
  MoveOnEntry();
  vbhost::FreeHlstr(hlstr);
}
