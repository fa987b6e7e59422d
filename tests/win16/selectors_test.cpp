// Far pointers: MapLS makes a selector for a native buffer, MapSL maps selector:offset back,
// and a freed selector maps nothing until it is reused.
#include <vector>

#include "win16/kernel.h"
#include "win16_test.h"

namespace {

using Win16Selectors = Win16Test;

TEST_F(Win16Selectors, MapLSGivesSelectorZeroThatMapsBackWithOffsets) {
  static char buffer[0x10000] = "far pointers";
  FARPTR p = MapLS(buffer, sizeof buffer);
  ASSERT_NE(p, 0u);
  EXPECT_EQ(OFFSETOF(p), 0);
  // The low three bits are the table bit and the two ring bits, and the index is above them: index
  // 1 gives 0x000F.
  EXPECT_EQ(SELECTOROF(p) & 7, 7) << "a local-table selector at ring 3";
  EXPECT_NE(SELECTOROF(p) >> 3, 0) << "index 0 is never used";
  EXPECT_EQ(MapSL(p), buffer);
  EXPECT_EQ(MapSL(p + 4), buffer + 4);
  EXPECT_EQ(MapSL(MAKELP(SELECTOROF(p), 0xFFFF)), buffer + 0xFFFF) << "limit 0xFFFF";
  EXPECT_EQ(win16::LiveCount("selectors"), 1);
  UnMapLS(p);
  EXPECT_EQ(MapSL(p), nullptr) << "a freed selector maps nothing";
}

TEST_F(Win16Selectors, NullAndMalformedSelectorsMapToNothing) {
  char buffer[4] = {};
  FARPTR p = MapLS(buffer, sizeof buffer);
  // In order: null, null with an offset, the live index with its low three bits cleared, the next
  // index, which nobody has mapped, and the highest index.
  const FARPTR kCases[] = {0, MAKELP(0, 0x10), MAKELP(SELECTOROF(p) & ~7u, 0),
                           MAKELP(static_cast<WORD>(SELECTOROF(p) + 8), 0), MAKELP(0xFFFF, 0)};
  for (FARPTR c : kCases) EXPECT_EQ(MapSL(c), nullptr) << std::hex << c;
  EXPECT_EQ(MapLS(nullptr, 4), 0u);
  UnMapLS(p);
}

TEST_F(Win16Selectors, FreedSelectorIsReusedForTheNextBuffer) {
  char a[4] = {};
  char b[4] = {};
  FARPTR first = MapLS(a, sizeof a);
  UnMapLS(first);
  FARPTR second = MapLS(b, sizeof b);
  // Because of this reuse, a far pointer kept after UnMapLS may later map someone else's buffer.
  EXPECT_EQ(SELECTOROF(second), SELECTOROF(first));
  EXPECT_EQ(MapSL(second), b) << "the reused selector maps the new buffer";
  UnMapLS(second);
}

// Passing a locked block's pointer to UnMapLS must do nothing, since only freeing the block ends
// its selector.
TEST_F(Win16Selectors, UnMapLSLeavesSelectorsItDidNotMakeAlone) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, 8);
  FARPTR block = GlobalLock(h);
  UnMapLS(block);
  EXPECT_NE(MapSL(block), nullptr) << "a block's selector belongs to the block";
  GlobalUnlock(h);
  GlobalFree(h);
}

TEST_F(Win16Selectors, AFullTableRefusesQuietlyAndRecovers) {
  static char byte;
  std::vector<FARPTR> made;
  // Mapping the same byte again takes a new selector each time, so the loop ends only when the
  // table is full and MapLS gives 0.
  for (FARPTR p; (p = MapLS(&byte, sizeof byte)) != 0;) made.push_back(p);
  EXPECT_EQ(made.size(), 8191u) << "8192 descriptors, index 0 never used";
  UnMapLS(made.back());
  made.pop_back();
  FARPTR again = MapLS(&byte, sizeof byte);
  EXPECT_NE(again, 0u) << "a freed descriptor serves again";
  made.push_back(again);
  for (FARPTR p : made) UnMapLS(p);
}

TEST_F(Win16Selectors, ManyLiveSelectorsAreDistinct) {
  // The buffers lie two bytes apart, so a selector mixed up with its neighbour would map a visibly
  // wrong address.
  static char buffers[300][2];
  FARPTR made[300];
  for (int i = 0; i < 300; ++i) made[i] = MapLS(buffers[i], sizeof buffers[i]);
  EXPECT_EQ(win16::LiveCount("selectors"), 300);
  for (int i = 0; i < 300; ++i) EXPECT_EQ(MapSL(made[i]), buffers[i]);
  for (FARPTR p : made) UnMapLS(p);
}

}  // namespace
