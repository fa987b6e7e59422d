// Random values for properties, event arguments and texts: mostly of the property's own type
// and range, so that the control takes them, and otherwise anything at all, so that the host and
// the control must refuse them.
#include <bit>
#include <cmath>
#include <limits>
#include <string_view>

#include "session/session.h"

namespace fuzz {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Reals at the edges of what a single holds, and everyday amounts.
constexpr double kReals[] = {0.0,    -0.0,    0.5,     1.0,      -1.0,   0.01,      2.5,
                             1234.5, -1234.5, 1e10,    1e-10,    3.3e38, -3.3e38,   3.5e38,
                             1e39,   1e300,   1.4e-45, 16777217, 1e-320, kInfinity, -kInfinity};

constexpr int64_t kColours[] = {0x000000,   0xFFFFFF,   0x0000FF,   0x00FF00,
                                0x808080,   0x80000005, 0x80000008, 0x80000012,
                                0x800000FF, 0x01000000, 0xFFFFFFFF};

constexpr std::string_view kFontNames[] = {"MS Sans Serif", "Arial",           "Courier New",
                                           "DejaVu Sans",   "Times New Roman", ""};

bool Named(const vbhost::PropertyView& p, std::string_view name) {
  return p.name == name;
}

}  // namespace

vbhost::Value Session::RandomValue(const vbhost::PropertyView& property) {
  if (!options_.wildValues) return TypedValue(property);
  switch (choices_.Below(12)) {
    case 0:
      return int64_t{static_cast<int32_t>(choices_.Dword())};
    case 1:
      return kReals[choices_.Below(std::size(kReals))];
    case 2:
      return static_cast<double>(std::bit_cast<float>(choices_.Dword()));
    case 3:
      return choices_.OneIn(2) ? NumberText() : AnyText(80);
    case 4:
      return std::numeric_limits<double>::quiet_NaN();
    default:
      return TypedValue(property);
  }
}

vbhost::Value Session::TypedValue(const vbhost::PropertyView& p) {
  if (Named(p, "FontSize")) return static_cast<double>(choices_.Between(1, 48));
  if (Named(p, "FontName")) return std::string(kFontNames[choices_.Below(std::size(kFontNames))]);
  if (Named(p, "Left") || Named(p, "Top") || Named(p, "Width") || Named(p, "Height")) {
    return int64_t{choices_.Between(-20, 340)};
  }
  switch (p.dataType) {
    case DT_BOOL:
      return int64_t{choices_.OneIn(2) ? -1 : choices_.Between(0, 1)};
    case DT_ENUM:
      return int64_t{choices_.Between(-1, p.enumMax + 1)};
    case DT_COLOR:
      return kColours[choices_.Below(std::size(kColours))];
    case DT_SHORT:
      return int64_t{choices_.OneIn(4) ? static_cast<int16_t>(choices_.Word())
                                       : choices_.Between(-3, 40)};
    case DT_LONG:
      return int64_t{choices_.OneIn(4) ? static_cast<int32_t>(choices_.Dword())
                                       : choices_.Between(-10, 3000)};
    case DT_REAL:
      return choices_.OneIn(2) ? kReals[choices_.Below(std::size(kReals))]
                               : choices_.Between(-1000000, 1000000) / 100.0;
    case DT_HSZ:
      return choices_.OneIn(2) ? NumberText() : AnyText(2000);
    default:
      return int64_t{choices_.Between(-2, 100)};
  }
}

// A text made of what amounts are made of: digits, signs, parentheses, the common decimal,
// thousands and currency characters, blanks.
std::string Session::NumberText() {
  static constexpr std::string_view kAlphabet = "0123456789012345678.,-()$+ .'kr";
  std::string text;
  for (uint32_t n = choices_.Below(32); n > 0 && !choices_.Exhausted(); --n) {
    text.push_back(kAlphabet[choices_.Below(kAlphabet.size())]);
  }
  return text;
}

std::string Session::AnyText(size_t limit) {
  return choices_.Text(limit);
}

}  // namespace fuzz
