#include "numtext/single_range.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kLargestSingle = std::numeric_limits<float>::max();
// Half a unit in the last place of the largest single: from here on, nearest rounding overflows.
constexpr double kSingleOverflow = kLargestSingle + 0x1p103;

bool WithinSingleRange(double v) {
  return std::fabs(v) <= kLargestSingle;
}

// The single next to a limit on the side away from zero, or the limit itself when it is the
// largest single or its negative: a program's Single never holds an infinity.
float BeyondLimit(float limit, float direction) {
  const float beyond = std::nextafter(limit, direction);
  return std::isinf(beyond) ? limit : beyond;
}

}  // namespace

float NearestSingle(double v) {
  if (WithinSingleRange(v) || std::isnan(v)) return static_cast<float>(v);
  const float largest = std::numeric_limits<float>::max();
  const float inf = std::numeric_limits<float>::infinity();
  const float magnitude = std::fabs(v) < kSingleOverflow ? largest : inf;
  return std::signbit(v) ? -magnitude : magnitude;
}

float SingleWithinLimits(double v, float maxReal, float minReal) {
  const float inf = std::numeric_limits<float>::infinity();
  if (v > maxReal) {
    if (WithinSingleRange(v)) {
      const float f = static_cast<float>(v);
      if (f > maxReal) return f;
    }
    return BeyondLimit(maxReal, inf);
  }
  if (v < minReal) {
    if (WithinSingleRange(v)) {
      const float f = static_cast<float>(v);
      if (f < minReal) return f;
    }
    return BeyondLimit(minReal, -inf);
  }
  return NearestSingle(v);
}
