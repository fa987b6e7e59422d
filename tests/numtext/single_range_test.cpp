// From the double a text holds to the control's single value, with the limits in mind.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "numtext/single_range.h"

namespace {

constexpr float kFltMax = std::numeric_limits<float>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();
// The bits fix the exact single used as the limit; the decimal values beside them are approximate.
const float kDefaultMax = std::bit_cast<float>(0x7F7843B0u);  // about 3.3e38
const float kDefaultMin = std::bit_cast<float>(0xFEA58275u);  // about -1.1e38

// Next to the largest single the spacing is 2^104. Adding 2^102 is a quarter step and rounds back,
// while 2^103 is half a step and goes to infinity, so this conversion can return an infinity.
// 16777217 lies midway between 16777216 and 16777218 and takes the even one.
TEST(NumtextSingle, NearestSingleNeverLeavesTheRange) {
  const struct {
    double v;
    float expected;
  } cases[] = {
      {0.1, 0.1f},
      {16777217.0, 16777216.0f},
      {static_cast<double>(kFltMax), kFltMax},
      {static_cast<double>(kFltMax) + 0x1p102, kFltMax},
      {static_cast<double>(kFltMax) + 0x1p103, kInf},  // the halfway point rounds to even: up
      {-1e300, -kInf},
      {1e-50, 0.0f},
  };
  for (const auto& c : cases) EXPECT_EQ(NearestSingle(c.v), c.expected) << c.v;
}

// A value past a limit must not become equal to it by rounding. With a maximum of 2^24, 16777217
// rounds onto the limit, so the next single up, 16777218, is expected; 16777300 is itself a single
// and stays. Each limit applies on its own side: -500 is larger in size than the maximum 100 but
// above the minimum -1000, so it passes unchanged.
TEST(NumtextSingle, TextsBeyondALimitReadBeyondIt) {
  const double inf = std::numeric_limits<double>::infinity();
  const float twoTo24 = 16777216.0f;
  // The first single above the limit is also the answer for 1e39 and infinity, whose nearest
  // single would be infinite.
  const float justAboveDefault = std::nextafter(kDefaultMax, kInf);
  const struct {
    const char* label;
    double v;
    float maxReal;
    float minReal;
    float expected;
  } cases[] = {
      {"within the limits: nearest single", 0.1, kDefaultMax, kDefaultMin, 0.1f},
      {"2^24 + 1 within the limits", 16777217.0, kDefaultMax, kDefaultMin, twoTo24},
      {"a limit itself", static_cast<double>(kDefaultMax), kDefaultMax, kDefaultMin, kDefaultMax},
      {"above 2^24 by one rounds onto it: next single", 16777217.0, twoTo24, -twoTo24, 16777218.0f},
      {"above a limit by more: its own single", 16777300.0, twoTo24, -twoTo24, 16777300.0f},
      {"just above the default limit", 3.3000001e38, kDefaultMax, kDefaultMin, justAboveDefault},
      {"far above the default limit", 3.39e38, kDefaultMax, kDefaultMin, 3.39e38f},
      {"beyond the single range", 1e39, kDefaultMax, kDefaultMin, justAboveDefault},
      {"infinity", inf, kDefaultMax, kDefaultMin, justAboveDefault},
      // No single lies beyond the largest one: such a text reads as the limit itself.
      {"beyond the largest single as limit", 1e39, kFltMax, kDefaultMin, kFltMax},
      {"infinity with the largest single as limit", inf, kFltMax, kDefaultMin, kFltMax},
      {"just above the largest single as limit", static_cast<double>(kFltMax) + 0x1p100, kFltMax,
       kDefaultMin, kFltMax},
      {"negative beyond a symmetric max is within min", -2e38, 3e38f, -3e38f, -2e38f},
      {"negative beyond MaxReal in size, yet above MinReal", -500.0, 100.0f, -1000.0f, -500.0f},
      {"negative between the limits", -1.05e38, kDefaultMax, kDefaultMin, -1.05e38f},
      {"below the default minimum", -1.1000001e38, kDefaultMax, kDefaultMin,
       std::nextafter(kDefaultMin, -kInf)},
      {"negative infinity", -inf, kDefaultMax, kDefaultMin, std::nextafter(kDefaultMin, -kInf)},
      {"below -2^24 by one", -16777217.0, twoTo24, -twoTo24, -16777218.0f},
      {"below the lowest single as limit", -1e39, kDefaultMax, -kFltMax, -kFltMax},
      {"negative infinity with the lowest single as limit", -inf, kDefaultMax, -kFltMax, -kFltMax},
  };
  for (const auto& c : cases) {
    const float value = SingleWithinLimits(c.v, c.maxReal, c.minReal);
    EXPECT_EQ(value, c.expected) << c.label;
    // Holds for every row, including infinite inputs: the result is always a finite number or NaN,
    // never an infinity.
    EXPECT_FALSE(std::isinf(value)) << c.label;
    // Beyond a limit reads beyond it, except past the largest single, where it reads as it.
    if (c.v > c.maxReal && c.maxReal != kFltMax) {
      // The strict comparison catches a result that merely equals the limit, which would make an
      // excessive text look as if it were in range.
      EXPECT_GT(value, c.maxReal) << c.label;
    }
    // The mirror of the check above: the lowest finite single is left out because no finite single
    // lies below it.
    if (c.v < c.minReal && c.minReal != -kFltMax) {
      EXPECT_LT(value, c.minReal) << c.label;
    }
  }
}

// An equality check would accept positive zero here, so the sign bit is tested instead.
TEST(NumtextSingle, NegativeZeroStaysNegative) {
  EXPECT_TRUE(std::signbit(SingleWithinLimits(-0.0, kDefaultMax, kDefaultMin)));
}

}  // namespace
