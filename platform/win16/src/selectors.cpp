// Selectors and far pointers. The descriptor table has the 8192 entries of a protected-mode
// local descriptor table; a selector is (index << 3) | 7 (table indicator and ring 3), and
// index 0 is never handed out so that selector 0 stays the null selector.
//
// A descriptor has a limit and rights, and the checked mappings test an access against them as
// the processor tests a segment access: past the limit, a write through a code selector or any
// use of a selector that is not live is a general protection fault, which ends the program
// before a byte is touched.
#include "selectors.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <vector>

#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/platform.h"

namespace win16 {
namespace {

constexpr size_t kDescriptors = 8192;
constexpr WORD kSelectorBits = 7;
constexpr DWORD kSegmentBytes = 0x10000;

struct Descriptor {
  uintptr_t base = 0;
  uint32_t limit = 0;
  SegmentKind kind = SegmentKind::Data;
  SelectorOwner owner = SelectorOwner::Free;
};

struct SelectorTable {
  std::array<Descriptor, kDescriptors> entries{};
  // Free indices; the most recently freed is reused first. Filled lazily: indices above
  // `highest` have never been used.
  std::vector<WORD> freed;
  WORD highest = 0;
  uint32_t refused = 0;  // selectors asked for while every descriptor was in use
};

// Constant-initialised, so that the look-up every far pointer goes through tests no guard.
constinit SelectorTable gTable;

SelectorTable& Table() {
  return gTable;
}

LiveCounter gSelectors("selectors");

WORD IndexOf(WORD selector) {
  return selector >> 3;
}

Descriptor* Live(WORD selector) {
  if ((selector & kSelectorBits) != kSelectorBits) return nullptr;
  WORD index = IndexOf(selector);
  if (index == 0 || index >= kDescriptors) return nullptr;
  Descriptor& d = Table().entries[index];
  return d.owner == SelectorOwner::Free ? nullptr : &d;
}

// Whether `size` bytes from `offset` stay within the descriptor's limit.
bool Allows(const Descriptor& d, WORD offset, DWORD size) {
  const uint64_t last = uint64_t{offset} + (size == 0 ? 0 : size - 1);
  return offset <= d.limit && last <= d.limit;
}

// The descriptor that `p`'s access goes through; raises the fault when the access is refused,
// nullptr for the null selector, which maps nothing.
const Descriptor* CheckAccess(FARPTR p, DWORD size, bool write) {
  const WORD selector = SELECTOROF(p);
  if (selector == 0) return nullptr;
  ProtectionFault fault{FaultCause::InvalidSelector, selector, OFFSETOF(p), size, write, 0};
  const Descriptor* d = Live(selector);
  if (d == nullptr) RaiseProtectionFault(fault);
  fault.limit = d->limit;
  if (d->kind == SegmentKind::Code) {
    fault.cause = write ? FaultCause::ReadOnly : FaultCause::ExecuteOnly;
    RaiseProtectionFault(fault);
  }
  if (!Allows(*d, OFFSETOF(p), size)) {
    fault.cause = FaultCause::PastLimit;
    RaiseProtectionFault(fault);
  }
  return d;
}

void* Checked(FARPTR p, DWORD size, bool write) {
  const Descriptor* d = CheckAccess(p, size, write);
  return d == nullptr ? nullptr : reinterpret_cast<void*>(d->base + OFFSETOF(p));
}

}  // namespace

const void* MapRead(FARPTR p, DWORD size) {
  return Checked(p, size, false);
}

void* MapWrite(FARPTR p, DWORD size) {
  return Checked(p, size, true);
}

std::string_view FarString(FARPTR p, DWORD max) {
  // The first byte is read in any case: a string has at least its NUL.
  const Descriptor* d = CheckAccess(p, 1, false);
  if (d == nullptr) return {};
  const auto* text = reinterpret_cast<const char*>(d->base + OFFSETOF(p));
  const DWORD within = d->limit - OFFSETOF(p) + 1;
  const size_t length = strnlen(text, std::min(within, max));
  // Reading on to the NUL would pass the limit.
  if (length == within && length < max) CheckAccess(p, within + 1, false);
  return std::string_view(text, length);
}

WORD AllocSelector(const void* base, uint32_t limit, SegmentKind kind, SelectorOwner owner) {
  SelectorTable& t = Table();
  WORD index;
  if (!t.freed.empty()) {
    index = t.freed.back();
    t.freed.pop_back();
  } else if (t.highest + 1u < kDescriptors) {
    index = ++t.highest;
  } else {
    ++t.refused;
    return 0;
  }
  t.entries[index] = Descriptor{reinterpret_cast<uintptr_t>(base), limit, kind, owner};
  gSelectors.Add();
  return static_cast<WORD>((index << 3) | kSelectorBits);
}

uint32_t SelectorsRefused() {
  return Table().refused;
}

void SetSelectorBase(WORD selector, const void* base, uint32_t limit) {
  if (Descriptor* d = Live(selector)) {
    d->base = reinterpret_cast<uintptr_t>(base);
    d->limit = limit;
  }
}

bool FreeSelector(WORD selector, SelectorOwner owner) {
  Descriptor* d = Live(selector);
  if (d == nullptr || d->owner != owner) return false;
  *d = Descriptor{};
  Table().freed.push_back(IndexOf(selector));
  gSelectors.Remove();
  return true;
}

SelectorOwner SelectorOwnerOf(WORD selector) {
  const Descriptor* d = Live(selector);
  return d == nullptr ? SelectorOwner::Free : d->owner;
}

uint32_t BytesWithinLimit(FARPTR p) {
  const Descriptor* d = Live(SELECTOROF(p));
  if (d == nullptr || OFFSETOF(p) > d->limit) return 0;
  return d->limit - OFFSETOF(p) + 1;
}

}  // namespace win16

void* MapSL(FARPTR p) {
  const win16::Descriptor* d = win16::Live(SELECTOROF(p));
  if (d == nullptr || OFFSETOF(p) > d->limit) return nullptr;
  return reinterpret_cast<void*>(d->base + OFFSETOF(p));
}

FARPTR MapLS(const void* native, DWORD size) {
  if (native == nullptr || size == 0 || size > win16::kSegmentBytes) return 0;
  WORD sel =
      win16::AllocSelector(native, size - 1, win16::SegmentKind::Data, win16::SelectorOwner::MapLS);
  return MAKELP(sel, 0);
}

FARPTR win16::MapLSString(LPCSTR text) {
  return text == nullptr ? 0
                         : MapLS(text, static_cast<DWORD>(std::min<size_t>(
                                           std::strlen(text) + 1, win16::kSegmentBytes + 1)));
}

namespace {

// A code selector neither reads nor writes, and every data selector does both, so reading and
// writing are refused alike.
BOOL IsBadData(FARPTR p, UINT size) {
  if (size == 0) return FALSE;
  const win16::Descriptor* d = win16::Live(SELECTOROF(p));
  if (d == nullptr || d->kind == win16::SegmentKind::Code) return TRUE;
  return win16::Allows(*d, OFFSETOF(p), size) ? FALSE : TRUE;
}

}  // namespace

BOOL IsBadReadPtr(FARPTR p, UINT size) {
  return IsBadData(p, size);
}

BOOL IsBadWritePtr(FARPTR p, UINT size) {
  return IsBadData(p, size);
}

void UnMapLS(FARPTR p) {
  win16::FreeSelector(SELECTOROF(p), win16::SelectorOwner::MapLS);
}
