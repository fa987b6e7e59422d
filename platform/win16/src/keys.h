// The key-state table, as the rest of the layer reads it.
#pragma once

#include "win16/types.h"

namespace win16 {

bool IsKeyDown(INT virtKey);
bool IsKeyToggled(INT virtKey);
// Clears every key and the beep count.
void ResetKeysAndBeeps();

}  // namespace win16
