/*
 * Reads Shift and Ctrl; GetKeyState is negative while a key is down.
 */
#include "edit/modifiers.h"

#include "win16/user.h"

bool IsShiftDown() {
  return GetKeyState(VK_SHIFT) < 0;
}

bool IsCtrlDown() {
  return GetKeyState(VK_CONTROL) < 0;
}
