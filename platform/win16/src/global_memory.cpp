// Global memory. Each block has one selector whose descriptor maps the block's current native
// memory, so a far pointer to a block survives every move. A movable block's handle is its
// selector with the lowest bit clear, a fixed block's handle is its selector, as on Windows 3.1.
// Memory comes from the C allocator so that AddressSanitizer sees memory that a block left.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "selectors.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/platform.h"

namespace win16 {
namespace {

constexpr DWORD kMaxBlock = 0x10000;
constexpr UINT kLockCountMask = 0x00FF;
constexpr BYTE kMaxLockCount = 0xFF;
// How many of the addresses a block left it keeps away from. The C allocator hands a freed
// chunk straight back, so without this a block moved twice would be back where it was, and a
// pointer kept from before the first move would look valid again.
constexpr size_t kAddressesAvoided = 4;

struct Block {
  BYTE* memory = nullptr;
  DWORD size = 0;
  UINT flags = 0;
  BYTE locks = 0;
  std::array<const BYTE*, kAddressesAvoided> left{};  // addresses the block moved away from
  size_t nextLeft = 0;
  bool movable() const { return (flags & GMEM_MOVEABLE) != 0; }
  bool WasAt(const BYTE* p) const { return std::find(left.begin(), left.end(), p) != left.end(); }
  void Leave(const BYTE* p) {
    left[nextLeft] = p;
    nextLeft = (nextLeft + 1) % left.size();
  }
};

// Blocks by selector. The number of blocks is bounded by the selector table.
std::unordered_map<WORD, Block>& Blocks() {
  static std::unordered_map<WORD, Block> blocks;
  return blocks;
}

LiveCounter gGlobalBlocks("global blocks");

WORD SelectorOfHandle(HGLOBAL h) {
  return static_cast<WORD>(h | 1);
}
HGLOBAL HandleOfSelector(WORD sel, bool movable) {
  return movable ? static_cast<HGLOBAL>(sel & ~1u) : sel;
}

Block* FindBlock(HGLOBAL h) {
  if (h == 0) return nullptr;
  auto it = Blocks().find(SelectorOfHandle(h));
  if (it == Blocks().end()) return nullptr;
  // A movable block is named only by its even handle, a fixed one by its selector.
  if (HandleOfSelector(it->first, it->second.movable()) != h) return nullptr;
  return &it->second;
}

// Memory for `size` bytes; never zero bytes, so that every block has an address of its own.
BYTE* AllocateMemory(DWORD size) {
  return static_cast<BYTE*>(std::malloc(size == 0 ? 1 : size));
}

// Poisons what a block leaves behind and gives it back to the C allocator.
void ReleaseMemory(BYTE* memory, DWORD size) {
  std::memset(memory, kPoisonByte, size == 0 ? 1 : size);
  // The compiler would drop stores into memory that is freed next; they are the point here.
  asm volatile("" : : "r"(memory) : "memory");
  std::free(memory);
}

uint32_t LimitFor(DWORD size) {
  return size == 0 ? 0 : size - 1;
}

// New memory for a block at an address it has not recently left. Chunks passed over are held
// while looking, so that the allocator offers others, and then given back.
BYTE* AllocateAway(const Block& b, DWORD size) {
  std::array<BYTE*, kAddressesAvoided> passed{};
  size_t n = 0;
  BYTE* memory = AllocateMemory(size);
  while (memory != nullptr && b.WasAt(memory) && n < passed.size()) {
    passed[n++] = memory;
    memory = AllocateMemory(size);
  }
  for (size_t k = 0; k < n; ++k) std::free(passed[k]);
  return memory;
}

// Moves a block to `newSize` bytes of new memory, keeping the common prefix.
bool Relocate(WORD sel, Block& b, DWORD newSize, bool zeroGrowth) {
  BYTE* moved = AllocateAway(b, newSize);
  if (moved == nullptr) return false;
  DWORD kept = newSize < b.size ? newSize : b.size;
  std::memcpy(moved, b.memory, kept == 0 ? 0 : kept);
  if (newSize > kept) {
    if (zeroGrowth) {
      std::memset(moved + kept, 0, newSize - kept);
    }
  }
  b.Leave(b.memory);
  ReleaseMemory(b.memory, b.size);
  b.memory = moved;
  b.size = newSize;
  SetSelectorBase(sel, moved, LimitFor(newSize));
  return true;
}

}  // namespace

namespace {

// The GlobalAlloc calls that a test asked to fail: `failing` of them after `passing` more that
// succeed.
struct AllocFailures {
  int passing = 0;
  int failing = 0;
};

AllocFailures& Failures() {
  static AllocFailures failures;
  return failures;
}

bool FailsThisAlloc() {
  AllocFailures& f = Failures();
  if (f.failing == 0) return false;
  if (f.passing > 0) {
    --f.passing;
    return false;
  }
  --f.failing;
  return true;
}

}  // namespace

void FailNextGlobalAllocs(int count, int after) {
  Failures() = AllocFailures{after > 0 && count > 0 ? after : 0, count > 0 ? count : 0};
}

bool MoveGlobalBlock(HGLOBAL h) {
  Block* b = FindBlock(h);
  if (b == nullptr || !b->movable() || b->locks != 0) return false;
  return Relocate(SelectorOfHandle(h), *b, b->size, false);
}

}  // namespace win16

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
  using namespace win16;
  if (bytes > kMaxBlock || FailsThisAlloc()) return 0;
  BYTE* memory = AllocateMemory(bytes);
  if (memory == nullptr) return 0;
  if ((flags & GMEM_ZEROINIT) != 0) std::memset(memory, 0, bytes == 0 ? 1 : bytes);
  WORD sel = AllocSelector(memory, LimitFor(bytes), SegmentKind::Data, SelectorOwner::GlobalBlock);
  if (sel == 0) {
    std::free(memory);
    return 0;
  }
  Block b{memory, bytes, flags, 0};
  Blocks().emplace(sel, b);
  gGlobalBlocks.Add();
  return HandleOfSelector(sel, b.movable());
}

HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD bytes, UINT flags) {
  using namespace win16;
  Block* b = FindBlock(h);
  if (b == nullptr || bytes > kMaxBlock) return 0;
  if (bytes <= b->size) {
    // Shrinking stays in place: nothing that points into the kept part goes stale.
    b->size = bytes;
    SetSelectorBase(SelectorOfHandle(h), b->memory, LimitFor(bytes));
    return h;
  }
  // Growing needs new memory. A locked or fixed block may move only when the caller allows it
  // with GMEM_MOVEABLE; the selector, and so every far pointer, stays valid either way.
  bool mayMove = (b->movable() && b->locks == 0) || (flags & GMEM_MOVEABLE) != 0;
  if (!mayMove) return 0;
  if (!Relocate(SelectorOfHandle(h), *b, bytes, (flags & GMEM_ZEROINIT) != 0)) return 0;
  return h;
}

HGLOBAL GlobalFree(HGLOBAL h) {
  using namespace win16;
  Block* b = FindBlock(h);
  if (b == nullptr) return h;
  WORD sel = SelectorOfHandle(h);
  ReleaseMemory(b->memory, b->size);
  FreeSelector(sel, SelectorOwner::GlobalBlock);
  Blocks().erase(sel);
  gGlobalBlocks.Remove();
  return 0;
}

FARPTR GlobalLock(HGLOBAL h) {
  win16::Block* b = win16::FindBlock(h);
  if (b == nullptr) return 0;
  if (b->locks < win16::kMaxLockCount) ++b->locks;
  return MAKELP(win16::SelectorOfHandle(h), 0);
}

BOOL GlobalUnlock(HGLOBAL h) {
  win16::Block* b = win16::FindBlock(h);
  if (b == nullptr || b->locks == 0) return FALSE;
  --b->locks;
  return b->locks != 0 ? TRUE : FALSE;
}

DWORD GlobalSize(HGLOBAL h) {
  const win16::Block* b = win16::FindBlock(h);
  return b == nullptr ? 0 : b->size;
}

UINT GlobalFlags(HGLOBAL h) {
  const win16::Block* b = win16::FindBlock(h);
  if (b == nullptr) return 0;
  return static_cast<UINT>((b->locks & win16::kLockCountMask) | (b->flags & GMEM_DDESHARE));
}

DWORD GlobalCompact(DWORD /*minFree*/) {
  using namespace win16;
  for (auto& [sel, b] : Blocks()) {
    if (b.movable() && b.locks == 0) Relocate(sel, b, b.size, false);
  }
  // Every block can be as large as a selector reaches, wherever the others lie.
  return kMaxBlock;
}
