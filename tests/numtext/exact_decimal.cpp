#include "exact_decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace numtext_test {
namespace {

// An unsigned integer in base 10^9 limbs, least significant first.
class BigNumber {
 public:
  explicit BigNumber(uint64_t v) {
    while (v != 0) {
      limbs_.push_back(static_cast<uint32_t>(v % kBase));
      v /= kBase;
    }
  }
  void MultiplyBy(uint32_t factor) {
    uint64_t carry = 0;
    for (uint32_t& limb : limbs_) {
      const uint64_t product = static_cast<uint64_t>(limb) * factor + carry;
      limb = static_cast<uint32_t>(product % kBase);
      carry = product / kBase;
    }
    while (carry != 0) {
      limbs_.push_back(static_cast<uint32_t>(carry % kBase));
      carry /= kBase;
    }
  }
  std::string ToString() const {
    std::string s;
    for (size_t i = limbs_.size(); i-- > 0;) {
      std::string limb = std::to_string(limbs_[i]);
      if (i + 1 != limbs_.size()) limb.insert(0, 9 - limb.size(), '0');
      s += limb;
    }
    return s.empty() ? "0" : s;
  }

 private:
  static constexpr uint64_t kBase = 1000000000;
  std::vector<uint32_t> limbs_;
};

// Adds one at index `at` of a digit string, carrying leftwards; true when the carry runs out of
// the first digit (the string is then all zeros and a 1 belongs in front).
bool AddOneAt(std::string& digits, int at) {
  for (int i = at; i >= 0; --i) {
    if (digits[i] != '9') {
      ++digits[i];
      return false;
    }
    digits[i] = '0';
  }
  return true;
}

}  // namespace

ExactDecimal ExactExpansion(double positive) {
  int exponent = 0;
  const double fraction = std::frexp(positive, &exponent);  // positive = fraction * 2^exponent
  auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;  // positive = mantissa * 2^exponent exactly
  BigNumber n(mantissa);
  int scale = 0;  // positive = n / 10^scale
  // Powers in steps that keep each limb's product within 64 bits.
  for (; exponent >= 29; exponent -= 29) n.MultiplyBy(1u << 29);
  for (; exponent > 0; --exponent) n.MultiplyBy(2);
  for (; exponent <= -13; exponent += 13, scale += 13) n.MultiplyBy(1220703125u);  // 5^13
  for (; exponent < 0; ++exponent, ++scale) n.MultiplyBy(5);  // m / 2^k = m * 5^k / 10^k
  ExactDecimal e;
  e.digits = n.ToString();
  e.top = static_cast<int>(e.digits.size()) - 1 - scale;
  return e;
}

std::string ReferenceFixed(double value, int decimals) {
  std::string sign = std::signbit(value) ? "-" : "";
  const double a = std::fabs(value);
  // The 16 significant digits, half-up on the exact tail.
  std::string sig = "0";
  int top = 0;
  if (a != 0) {
    const ExactDecimal e = ExactExpansion(a);
    sig = e.digits.substr(0, 16);
    sig.resize(16, '0');
    top = e.top;
    if (e.digits.size() > 16 && e.digits[16] >= '5' && AddOneAt(sig, 15)) {
      sig.insert(sig.begin(), '1');
      sig.pop_back();
      ++top;
    }
  }
  // Lay the digits out over the places from max(top, 0) + 1 (room for a carry) down to -N-1.
  const int high = std::max(top, 0) + 1;
  const int low = -decimals - 1;
  std::string places(high - low + 1, '0');
  for (size_t i = 0; i < sig.size(); ++i) {
    const int place = top - static_cast<int>(i);
    if (place >= low && place <= high) places[high - place] = sig[i];
  }
  const bool up = places[high - low] >= '5';
  places.pop_back();  // drop the place -N-1
  if (up) AddOneAt(places, static_cast<int>(places.size()) - 1);
  // Integer places high..0, then the decimals.
  std::string whole = places.substr(0, high + 1);
  const size_t first = whole.find_first_not_of('0');
  whole = first == std::string::npos ? "0" : whole.substr(first);
  std::string text = sign + whole;
  if (decimals > 0) text.append(".").append(places, high + 1);
  return text;
}

std::string LargestDouble(int decimals) {
  std::string text = "17976931348623160";
  text.append(292, '0');
  if (decimals > 0) text.append(".").append(decimals, '0');
  return text;
}

double FromText(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

}  // namespace numtext_test
