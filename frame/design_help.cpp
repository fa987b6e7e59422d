// Design-time help: the control's own help file answers for the control, its events and those
// properties that are its own or behave its own way; the host answers for the rest.
#include "contracts/display_runtime.h"
#include "control/property_indices.h"
#include "frame/frame_handlers.h"
#include "win16/kernel.h"

namespace {

constexpr char kHelpFile[] = "qel400.hlp";

enum HelpKind : BYTE { kHelpProperty = 1, kHelpEvent = 2, kHelpControl = 3 };

bool PropertyHasOwnHelp(BYTE index) {
  if (index == kPropBackColor || index == kPropSeparator || index == kPropVAlignment) return true;
  if (index >= kPropBevelSize && index <= kPropTextColor) return true;
  return index >= kPropMaxReal && index <= kPropDecimalPlaces;
}

bool EventHasOwnHelp(BYTE index) {
  return index == kEventAutoTerminate || index == kEventChange || index == kEventInvalidEntry ||
         index == kEventInvalidSetText;
}

bool HasOwnHelp(USHORT request) {
  const BYTE index = HIBYTE(request);
  switch (LOBYTE(request)) {
    case kHelpProperty:
      return PropertyHasOwnHelp(index);
    case kHelpEvent:
      return EventHasOwnHelp(index);
    case kHelpControl:
      return true;
    default:
      return false;
  }
}

void CallHelp(USHORT request, LONG value) {
  const FARPTR file = win16::MapLSString(kHelpFile);
  KOCALLQELHELP(request, value, file);
  UnMapLS(file);
}

}  // namespace

std::optional<LONG> OnHelp(USHORT request, LONG value) {
  if (!HasOwnHelp(request)) return std::nullopt;
  CallHelp(request, value);
  return 0;
}

// At design time a right double-click asks for the control's own help topic; at run time the
// control keeps the double-click from the host altogether.
std::optional<LONG> OnRButtonDblClk(HCTL hctl, HWND hwnd) {
  if (VBGetMode() != kModeDesign || hwnd == 0) return 0;
  CallHelp(kHelpControl, static_cast<LONG>(VBGetControlModel(hctl)));
  return std::nullopt;
}
