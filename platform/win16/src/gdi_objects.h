// GDI's logical fonts, as the drawing side of the layer reads them.
#pragma once

#include "win16/gdi.h"

namespace win16 {

// The description of a font made by CreateFont or CreateFontIndirect; nullptr for any other
// handle.
const LOGFONT* FindLogicalFont(HFONT font);

}  // namespace win16
