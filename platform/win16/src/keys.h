// The key-state table, as the rest of the layer reads it.
#pragma once

#include "win16/types.h"
#include "win16/user.h"

namespace win16 {

bool IsKeyDown(INT virtKey);
bool IsKeyToggled(INT virtKey);
// The character that the user's keyboard layout typed with a key-down message, when its input
// source said so (TypedKeyEvent): kNoTypedChar for none. False for a press the US keyboard
// types, which TranslateMessage looks up itself.
bool TypedCharOf(const MSG& keyDown, int* ch);
// Clears every key and the beep count.
void ResetKeysAndBeeps();

}  // namespace win16
