// The check before the host stores a property value: the host keeps most of the control's look
// in the record itself, so the check is where the control learns of a change and asks for the
// repaint that will show it.
#include <bit>
#include <cmath>

#include "control/property_indices.h"
#include "props/property_messages.h"
#include "props/repaint.h"

namespace {

constexpr SHORT kCentred = 2;

// Centred text cannot scroll sideways, so centring turns horizontal scrolling off. The change
// goes through the host, which checks AutoHScroll in turn and stores it before this returns.
LONG OnCheckAlignment(HCTL hctl, HWND hwnd, LONG value) {
  if (static_cast<SHORT>(LOWORD(static_cast<DWORD>(value))) == kCentred) {
    VBSetControlProperty(hctl, kPropAutoHScroll, kHostFalse);
  }
  RepaintWithErase(hwnd);
  return 0;
}

LONG OnCheckSpinTiming(LONG value) {
  return value < 0 ? kErrInvalidPropertyValue : 0;
}

// A limit that is no number compares false with every value, which would turn the range test
// off, and a spin step that is no number makes every press a step to no number: each is
// refused, as a ValueReal that is no number is.
LONG OnCheckLimit(LONG value) {
  return std::isnan(std::bit_cast<float>(value)) ? kErrInvalidPropertyValue : 0;
}

}  // namespace

std::optional<LONG> OnCheckProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value) {
  switch (index) {
    case kPropAlignment:
      return OnCheckAlignment(hctl, hwnd, value);
    case kPropBevelSize:
    case kPropBevelStyle:
    case kPropBorderColor:
    case kPropBorderStyle:
    case kPropFillColor:
    case kPropLightColor:
    case kPropShadowColor:
    case kPropTextColor:
    case kPropSpin:
    case kPropIndent:
    case kPropAutoHScroll:
    case kPropFontStyle:
    case kPropCaretVAlign:
    case kPropCaretVisible:
    case kPropVAlignment:
      RepaintWithErase(hwnd);
      return 0;
    case kPropSpinDelay:
    case kPropSpinSpeed:
      return OnCheckSpinTiming(value);
    case kPropMaxReal:
    case kPropMinReal:
    case kPropSpinChangeReal:
      return OnCheckLimit(value);
    default:
      return std::nullopt;
  }
}
