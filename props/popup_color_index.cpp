/*
 * Holds the pending index, 0 at load so that BackColor stays the host's, and tells which colours
 * need redirecting.
 */
#include "props/popup_color_index.h"

#include "control/property_indices.h"

USHORT PopupColorIndex = 0;

bool IsCustomColorProperty(USHORT index) {
  switch (index) {
    case kPropBorderColor:
    case kPropFillColor:
    case kPropLightColor:
    case kPropShadowColor:
    case kPropTextColor:
    case kPropCaretColor:
      return true;
    default:
      return false;
  }
}
