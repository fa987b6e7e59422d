// Which spin button a point lies on, and when the next repeat step is due, across the clock's
// wrap at 2^32 ms.
#include <gtest/gtest.h>

#include "spin/spin_state.h"
#include "win16/types.h"

namespace {

LONG PointAt(SHORT x, SHORT y) {
  return static_cast<LONG>(MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
}

TEST(SpinHitTest, BothRectanglesIncludeAllFourBoundsAndTheIncrementButtonWins) {
  RealInputData rec{};
  rec.SpinUpRect = RECT{104, 1, 118, 11};
  rec.SpinDownRect = RECT{104, 11, 118, 22};
  const struct {
    SHORT x, y;
    SHORT expected;
  } cases[] = {
      {104, 1, kSpinUpHeld},  {118, 1, kSpinUpHeld},    {110, 5, kSpinUpHeld},
      {110, 11, kSpinUpHeld}, {110, 12, kSpinDownHeld}, {118, 22, kSpinDownHeld},
      {103, 5, kSpinIdle},    {119, 5, kSpinIdle},      {110, 0, kSpinIdle},
      {110, 23, kSpinIdle},   {50, 12, kSpinIdle},      {-1, -1, kSpinIdle},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpinButtonAt(rec, PointAt(c.x, c.y)), c.expected) << c.x << "," << c.y;
  }
}

TEST(SpinHitTest, CoordinatesAreSigned) {
  RealInputData rec{};
  rec.SpinUpRect = RECT{-20, -10, -5, -1};
  rec.SpinDownRect = RECT{-1, -1, -1, -1};
  EXPECT_EQ(SpinButtonAt(rec, PointAt(-10, -5)), kSpinUpHeld);
  EXPECT_EQ(SpinButtonAt(rec, PointAt(-1, -1)), kSpinDownHeld);
  // The rectangles the runtime stores without buttons hold no point of the client area.
  EXPECT_EQ(SpinButtonAt(rec, PointAt(0, 0)), kSpinIdle);
}

TEST(SpinRepeatTime, AStepIsDueOnlyOnceItsTimeHasPassed) {
  const struct {
    DWORD now, next;
    bool due;
  } cases[] = {
      {1000, 1000, false},
      {1001, 1000, true},
      {999, 1000, false},
      // Across the wrap: the step was set 500 ms ahead of 0xFFFFFF00.
      {0xFFFFFF00u, 0x000000F4u, false},
      {0xFFFFFFFFu, 0x000000F4u, false},
      {0x000000F4u, 0x000000F4u, false},
      {0x000000F5u, 0x000000F4u, true},
      // Due just before the wrap, looked at just after it.
      {0x00000002u, 0xFFFFFFF0u, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RepeatIsDue(c.now, c.next), c.due) << std::hex << c.now << " " << c.next;
  }
}

}  // namespace
