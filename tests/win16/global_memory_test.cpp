// Global memory: handles, lock counts, sizes, reallocation, and blocks that really move.
#include <cstring>
#include <vector>

#include "win16/kernel.h"
#include "win16_test.h"

namespace {

using Win16GlobalMemory = Win16Test;

// Follows global blocks through three names: the handle, the far pointer GlobalLock gives, and the
// native address MapSL finds for it. The handle and far pointer are expected to last as long as
// the block, while the native address may change whenever an unlocked movable block moves. Tests
// therefore keep the far pointer and map it again after each change. Locks are paired with unlocks
// before a block is freed, and live counts show what is left.
TEST_F(Win16GlobalMemory, LockCountsUpAndDownInTheFlagsLowByte) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT | GMEM_DDESHARE, 100);
  ASSERT_NE(h, 0);
  EXPECT_EQ(GlobalFlags(h) & 0xFF, 0);
  FARPTR p1 = GlobalLock(h);
  FARPTR p2 = GlobalLock(h);
  EXPECT_EQ(p1, p2);
  EXPECT_EQ(OFFSETOF(p1), 0);
  EXPECT_EQ(GlobalFlags(h) & 0xFF, 2);
  // The lock count shares this word with the block's flags, so each is read through its own mask.
  EXPECT_EQ(GlobalFlags(h) & GMEM_DDESHARE, GMEM_DDESHARE);
  EXPECT_NE(GlobalUnlock(h), FALSE) << "still locked once";
  EXPECT_EQ(GlobalFlags(h) & 0xFF, 1);
  EXPECT_EQ(GlobalUnlock(h), FALSE);
  EXPECT_EQ(GlobalFlags(h) & 0xFF, 0);
  // The count stays at 0 here; wrapping round would show as 255 in the low byte.
  EXPECT_EQ(GlobalUnlock(h), FALSE) << "no lock to take away";
  EXPECT_EQ(GlobalFlags(h) & 0xFF, 0);
  EXPECT_EQ(GlobalFree(h), 0);
}

TEST_F(Win16GlobalMemory, BlockSelectorCoversExactlyItsSize) {
  // Deliberately no multiple of 16: a limit rounded up to 8640 would let the byte at 8627 be
  // mapped.
  HGLOBAL h = GlobalAlloc(GHND, 8627);
  FARPTR p = GlobalLock(h);
  auto* bytes = static_cast<BYTE*>(MapSL(p));
  ASSERT_NE(bytes, nullptr);
  for (int i = 0; i < 8627; ++i) ASSERT_EQ(bytes[i], 0) << "zero-filled at " << i;
  EXPECT_EQ(MapSL(p + 8626), bytes + 8626);
  EXPECT_EQ(MapSL(p + 8627), nullptr) << "beyond the limit";
  EXPECT_EQ(GlobalSize(h), 8627u);
  GlobalUnlock(h);
  GlobalFree(h);
  EXPECT_EQ(MapSL(p), nullptr) << "a freed block's selector is gone";
}

TEST_F(Win16GlobalMemory, FreedHandleNamesNothing) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  EXPECT_EQ(GlobalFree(h), 0);
  // GlobalFree gives 0 for success and the handle back for failure.
  EXPECT_EQ(GlobalFree(h), h) << "freeing twice fails";
  EXPECT_EQ(GlobalLock(h), 0u);
  EXPECT_EQ(GlobalSize(h), 0u);
  // A 16-bit offset reaches 0x10000 bytes, and this asks for one more.
  EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, 0x10001), 0) << "larger than a selector reaches";
}

TEST_F(Win16GlobalMemory, UnlockedMovableBlockMovesOnCompactionLockedOneStays) {
  HGLOBAL loose = GlobalAlloc(GMEM_MOVEABLE, 226);
  HGLOBAL locked = GlobalAlloc(GMEM_MOVEABLE, 226);
  HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 226);
  FARPTR looseFar = GlobalLock(loose);
  std::memcpy(MapSL(looseFar), "record", 7);
  void* looseBefore = MapSL(looseFar);
  GlobalUnlock(loose);
  // Left locked across the compaction, unlike the other two.
  void* lockedBefore = MapSL(GlobalLock(locked));
  void* fixedBefore = MapSL(GlobalLock(fixed));
  // Unlocked again, so that if it stays put it is because it is fixed and not because of a lock.
  GlobalUnlock(fixed);

  GlobalCompact(0);

  FARPTR looseAfter = GlobalLock(loose);
  EXPECT_EQ(looseAfter, looseFar) << "the far pointer survives the move";
  EXPECT_NE(MapSL(looseAfter), looseBefore) << "the native memory moved";
  EXPECT_STREQ(static_cast<char*>(MapSL(looseAfter)), "record") << "contents moved along";
  EXPECT_EQ(MapSL(GlobalLock(locked)), lockedBefore);
  EXPECT_EQ(MapSL(GlobalLock(fixed)), fixedBefore);
  // The locked block is listed twice, for the lock held through the compaction and the one taken
  // to look at it afterwards.
  for (HGLOBAL h : {loose, locked, locked, fixed}) GlobalUnlock(h);
  for (HGLOBAL h : {loose, locked, fixed}) GlobalFree(h);
}

TEST_F(Win16GlobalMemory, MoveGlobalBlockRefusesLockedFixedAndUnknownBlocks) {
  HGLOBAL movable = GlobalAlloc(GMEM_MOVEABLE, 16);
  HGLOBAL fixed = GlobalAlloc(GMEM_FIXED, 16);
  // Shows that the block can move, so the refusal that follows is due to its lock alone.
  EXPECT_TRUE(win16::MoveGlobalBlock(movable));
  GlobalLock(movable);
  EXPECT_FALSE(win16::MoveGlobalBlock(movable));
  GlobalUnlock(movable);
  EXPECT_FALSE(win16::MoveGlobalBlock(fixed));
  EXPECT_FALSE(win16::MoveGlobalBlock(0));
  GlobalFree(movable);
  GlobalFree(fixed);
  EXPECT_FALSE(win16::MoveGlobalBlock(movable));
}

TEST_F(Win16GlobalMemory, RepeatedMovesNeverReturnToARecentAddress) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 226);
  // The lock is only needed to learn the far pointer, which still maps the block after unlocking
  // and after each move.
  FARPTR far = GlobalLock(h);
  GlobalUnlock(h);
  std::vector<void*> addresses = {MapSL(far)};
  for (int i = 0; i < 4; ++i) {
    ASSERT_TRUE(win16::MoveGlobalBlock(h));
    addresses.push_back(MapSL(far));
  }
  // Compares the first address and the four after it, each pair once. A native pointer kept from
  // before a move must not happen to be right again.
  for (size_t i = 0; i < addresses.size(); ++i) {
    for (size_t j = i + 1; j < addresses.size(); ++j) {
      EXPECT_NE(addresses[i], addresses[j]) << "moves " << i << " and " << j;
    }
  }
  GlobalFree(h);
}

TEST_F(Win16GlobalMemory, ReAllocGrowsWithZeroesAndKeepsContentsAndSelector) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 4);
  FARPTR p = GlobalLock(h);
  std::memcpy(MapSL(p), "abcd", 4);
  GlobalUnlock(h);
  EXPECT_EQ(GlobalReAlloc(h, 64, GMEM_ZEROINIT), h);
  EXPECT_EQ(GlobalSize(h), 64u);
  auto* bytes = static_cast<BYTE*>(MapSL(GlobalLock(h)));
  EXPECT_EQ(std::memcmp(bytes, "abcd", 4), 0);
  for (int i = 4; i < 64; ++i) EXPECT_EQ(bytes[i], 0) << i;
  // Still the far pointer from before growing: 63 is the last offset of 64 bytes.
  EXPECT_EQ(MapSL(p + 63), bytes + 63) << "the limit grew with the block";
  GlobalUnlock(h);
  EXPECT_EQ(GlobalReAlloc(h, 2, 0), h);
  EXPECT_EQ(MapSL(p + 2), nullptr) << "the limit shrank with the block";
  GlobalFree(h);
}

TEST_F(Win16GlobalMemory, LockedBlockGrowsOnlyWhenTheCallerLetsItMove) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  FARPTR p = GlobalLock(h);
  // A failed call returns 0 and leaves the block at its old size, still usable.
  EXPECT_EQ(GlobalReAlloc(h, 32, 0), 0);
  EXPECT_EQ(GlobalSize(h), 8u);
  // In this call GMEM_MOVEABLE is permission to move the block even though it is locked.
  EXPECT_EQ(GlobalReAlloc(h, 32, GMEM_MOVEABLE), h);
  EXPECT_EQ(GlobalSize(h), 32u);
  // This is a second lock on top of the first, hence the two unlocks below.
  EXPECT_EQ(GlobalLock(h), p) << "same selector";
  GlobalUnlock(h);
  GlobalUnlock(h);
  GlobalFree(h);
}

TEST_F(Win16GlobalMemory, LiveBlocksAreCounted) {
  HGLOBAL a = GlobalAlloc(GMEM_MOVEABLE, 1);
  HGLOBAL b = GlobalAlloc(GMEM_FIXED, 1);
  EXPECT_EQ(win16::LiveCount("global blocks"), 2);
  // A fixed block takes a selector just as a movable one does.
  EXPECT_EQ(win16::LiveCount("selectors"), 2);
  GlobalFree(a);
  EXPECT_EQ(win16::LiveCount("global blocks"), 1);
  GlobalFree(b);
}

#if defined(KOREAL_SANITIZE)
using Win16GlobalMemoryDeathTest = Win16Test;

TEST_F(Win16GlobalMemoryDeathTest, UseOfMemoryABlockLeftIsReported) {
  // This style runs the binary afresh for the child process instead of only forking.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 64);
  // Volatile keeps the compiler from dropping a read whose value goes unused.
  auto* stale = static_cast<volatile BYTE*>(MapSL(GlobalLock(h)));
  GlobalUnlock(h);
  ASSERT_TRUE(win16::MoveGlobalBlock(h));
  EXPECT_DEATH({ [[maybe_unused]] BYTE b = stale[0]; }, "heap-use-after-free");
  // The fatal read happened in the child, so the parent's block is still there to free.
  GlobalFree(h);
}
#endif

// The fault injection hook: which calls fail, in order, and that a failed call leaves nothing.
TEST_F(Win16GlobalMemory, ChosenAllocationsFailAsWhenMemoryRunsOut) {
  // The first `after` calls succeed, the next `count` fail, and later ones succeed again. With
  // count 2 and after 1, call 1 is made, 2 and 3 fail, and 4 is made.
  struct Case {
    int count;
    int after;
    std::vector<bool> made;  // for the next calls, in order
  };
  const Case kCases[] = {
      {1, 0, {false, true}},
      {2, 1, {true, false, false, true}},
      {0, 3, {true, true}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.count << " after " << c.after);
    win16::FailNextGlobalAllocs(c.count, c.after);
    std::vector<bool> made;
    for (size_t i = 0; i < c.made.size(); ++i) {
      const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
      made.push_back(h != 0);
      // Freed at once, so that any block counted below would come from a failed call.
      if (h != 0) GlobalFree(h);
    }
    EXPECT_EQ(made, c.made);
    EXPECT_EQ(win16::LiveCount("global blocks"), 0);
  }
  // These failures are still pending when the reset comes, which has to drop them.
  win16::FailNextGlobalAllocs(5);
  win16::ResetForTest();
  const HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 16);
  EXPECT_NE(h, 0) << "a fresh start ends the failures";
  GlobalFree(h);
}

}  // namespace
