// The style properties decide how the number is laid out, so each change brings the text into
// the new form at once, with the caret at the decimal character. No Change fires: the number is
// the same, only its display differs. The formatter moves the caret but not the selection's
// other end, which stays where it was unless the new text is too short to hold it.

#include "contracts/display_runtime.h"
#include "control/property_indices.h"
#include "control/record_access.h"
#include "numtext/format_display_text.h"
#include "props/repaint.h"
#include "props/set_handlers.h"
#include "win16/user.h"

namespace {

constexpr SHORT kLowestDecimalPlaces = -1;  // the locale's count
constexpr SHORT kHighestDecimalPlaces = 100;
constexpr SHORT kMostShownDecimals = 6;

SHORT* StyleField(RealInputData* rec, USHORT index) {
  switch (index) {
    case kPropMoneyFormat:
      return &rec->MoneyFormat;
    case kPropEntryStyle:
      return &rec->EntryStyle;
    case kPropSeparator:
      return &rec->Separator;
    default:
      return &rec->DecimalPlaces;
  }
}

LONG StoreAndReformat(HCTL hctl, HWND hwnd, USHORT index, SHORT value) {
  SHORT* field = StyleField(DerefRecord(hctl), index);
  // The amount is read in the style it was shown in, before the new one reads it.
  if (index == kPropMoneyFormat && *field != value) {
    StripDisplayText(hctl);
    field = StyleField(DerefRecord(hctl), index);
  }
  *field = value;
  FormatDisplayText(hctl, hwnd, 0);
  if (IsWindow(hwnd)) {
    TXTUPDATETEXTPOSITION(hwnd, hctl);
    Repaint(hwnd);
  }
  return 0;
}

}  // namespace

LONG OnSetStyleProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value) {
  return StoreAndReformat(hctl, hwnd, index, static_cast<SHORT>(LOWORD(static_cast<DWORD>(value))));
}

LONG OnSetDecimalPlaces(HCTL hctl, HWND hwnd, LONG value) {
  SHORT places = static_cast<SHORT>(LOWORD(static_cast<DWORD>(value)));
  if (places < kLowestDecimalPlaces || places > kHighestDecimalPlaces) {
    return kErrInvalidPropertyValue;
  }
  if (places > kMostShownDecimals) places = kMostShownDecimals;
  return StoreAndReformat(hctl, hwnd, kPropDecimalPlaces, places);
}
