// GDI's logical fonts, as the drawing side of the layer reads them.
#pragma once

#include <cstdint>

#include "win16/gdi.h"

namespace win16 {

// The description of a font made by CreateFont or CreateFontIndirect; nullptr for any other
// handle.
const LOGFONT* FindLogicalFont(HFONT font);

// A count that moves whenever a logical font is made or deleted, so that what a font handle
// stands for holds for as long as the count stands.
uint32_t LogicalFontsGeneration();

}  // namespace win16
