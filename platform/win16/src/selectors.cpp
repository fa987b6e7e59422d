// Selectors and far pointers. The descriptor table has the 8192 entries of a protected-mode
// local descriptor table; a selector is (index << 3) | 7 (table indicator and ring 3), and
// index 0 is never handed out so that selector 0 stays the null selector.
#include "selectors.h"

#include <array>
#include <cstddef>
#include <vector>

#include "win16/kernel.h"
#include "win16/live_objects.h"

namespace win16 {
namespace {

constexpr size_t kDescriptors = 8192;
constexpr WORD kSelectorBits = 7;
constexpr uint32_t kMapLSLimit = 0xFFFF;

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
};

SelectorTable& Table() {
  static SelectorTable table;
  return table;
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

}  // namespace

WORD AllocSelector(const void* base, uint32_t limit, SegmentKind kind, SelectorOwner owner) {
  SelectorTable& t = Table();
  WORD index;
  if (!t.freed.empty()) {
    index = t.freed.back();
    t.freed.pop_back();
  } else if (t.highest + 1u < kDescriptors) {
    index = ++t.highest;
  } else {
    return 0;
  }
  t.entries[index] = Descriptor{reinterpret_cast<uintptr_t>(base), limit, kind, owner};
  gSelectors.Add();
  return static_cast<WORD>((index << 3) | kSelectorBits);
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

FARPTR MapLS(const void* native) {
  if (native == nullptr) return 0;
  WORD sel = win16::AllocSelector(native, win16::kMapLSLimit, win16::SegmentKind::Data,
                                  win16::SelectorOwner::MapLS);
  return MAKELP(sel, 0);
}

void UnMapLS(FARPTR p) {
  win16::FreeSelector(SELECTOROF(p), win16::SelectorOwner::MapLS);
}
