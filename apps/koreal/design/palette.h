// The host's colour palette as the design view offers it: the sixteen colours of the VGA by
// name, then the system colours, which follow the desktop's settings.
#pragma once

#include <span>

#include "win16/types.h"

namespace koreal::demo {

struct PaletteColour {
  ULONG colour;      // a COLORREF, or a system colour (its top bit set, the index below)
  const char* name;  // as the palette names it
};

std::span<const PaletteColour> BasicColours();
std::span<const PaletteColour> SystemColours();

}  // namespace koreal::demo
