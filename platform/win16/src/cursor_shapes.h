// Cursor shapes: the .cur parser and the system cursors' own shapes.
#pragma once

#include "win16/platform.h"
#include "win16/types.h"

namespace win16 {

// Parses a cursor group in .cur file form (its first image) into a shape with rows top-down.
// False for anything malformed or larger than 32 by 32.
bool ParseCursorFile(const BYTE* data, DWORD size, CursorShape* shape);

// The shape of a system cursor (IDC_ARROW, IDC_IBEAM); false for other ids.
bool SystemCursorShape(WORD systemId, CursorShape* shape);

}  // namespace win16
