#include "numtext/half_rounding.h"

#include <bit>

namespace {

constexpr uint64_t kPowersOfTen[] = {1,
                                     10,
                                     100,
                                     1000,
                                     10000,
                                     100000,
                                     1000000,
                                     10000000,
                                     100000000,
                                     1000000000,
                                     10000000000,
                                     100000000000,
                                     1000000000000,
                                     10000000000000,
                                     100000000000000,
                                     1000000000000000,
                                     10000000000000000};

using Wide = __int128;

}  // namespace

bool HalfRoundsUp(uint64_t significand, int scale, int lead) {
  // Both operands are exact in a double (below 2^53), so the quotient is the correctly rounded
  // double nearest the text, the one the reading gives: x = m * 2^b with a 53-bit m. The text
  // lies between 5e-7 and 1e14, so x is normal and b negative.
  const uint64_t power = kPowersOfTen[scale];
  const double x = static_cast<double>(significand) / static_cast<double>(power);
  const uint64_t bits = std::bit_cast<uint64_t>(x);
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int shift = 1075 - static_cast<int>(bits >> 52);  // -b

  // How far the double lies below the text, (text - x) * 10^scale * 2^-b, exactly: both terms are
  // about m * 10^scale < 2^77, and their difference is at most 10^scale / 2 (half a unit in the
  // last place of x).
  const Wide below = (static_cast<Wide>(significand) << shift) - static_cast<Wide>(m) * power;
  if (below <= 0) return true;
  // Half a unit of the 16th significant digit is 5 * 10^(lead - 16); scaled like below it is
  // 5 * 10^(lead - 16 + scale) * 2^-b. The text has at most 15 digits from 10^lead down to
  // 10^-scale, so lead + scale lies between 0 and 14 and both sides are whole numbers below 2^77.
  const int tail = 16 - scale - lead;
  return below * static_cast<Wide>(kPowersOfTen[tail]) <= (static_cast<Wide>(5) << shift);
}
