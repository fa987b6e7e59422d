// What a moved block leaves behind is poisoned before it goes back to the C allocator. The
// test watches free: the executable's free stands in for the C library's, looks at the block
// that is being given back while it is still valid, and then frees it.
#include <cstddef>
#include <cstring>

#include "win16/kernel.h"
#include "win16_test.h"

extern "C" void __libc_free(void* p);

namespace {

const void* gWatched = nullptr;
size_t gWatchedSize = 0;
bool gSawFree = false;
bool gAllPoison = false;

}  // namespace

extern "C" void free(void* p) {
  if (p != nullptr && p == gWatched) {
    const auto* bytes = static_cast<const BYTE*>(p);
    gAllPoison = true;
    for (size_t i = 0; i < gWatchedSize; ++i)
      gAllPoison = gAllPoison && bytes[i] == win16::kPoisonByte;
    gSawFree = true;
    gWatched = nullptr;
  }
  __libc_free(p);
}

namespace {

using Win16Poison = Win16Test;

TEST_F(Win16Poison, MovedBlockLeavesPoisonBehind) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 226);
  void* before = MapSL(GlobalLock(h));
  std::memset(before, 0x5A, 226);
  GlobalUnlock(h);
  gWatched = before;
  gWatchedSize = 226;
  gSawFree = false;
  ASSERT_TRUE(win16::MoveGlobalBlock(h));
  EXPECT_TRUE(gSawFree) << "the old memory went back to the C allocator";
  EXPECT_TRUE(gAllPoison) << "every byte it held was poisoned first";
  GlobalFree(h);
}

TEST_F(Win16Poison, FreedBlockIsPoisonedToo) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 32);
  gWatched = MapSL(GlobalLock(h));
  gWatchedSize = 32;
  gSawFree = false;
  GlobalUnlock(h);
  GlobalFree(h);
  EXPECT_TRUE(gSawFree);
  EXPECT_TRUE(gAllPoison);
}

}  // namespace
