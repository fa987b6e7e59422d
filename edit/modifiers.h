// The modifier keys as the keyboard holds them while a message is handled. Only Shift and Ctrl
// are looked at; a key ignores those that its rule does not name.
#pragma once

bool IsShiftDown();
bool IsCtrlDown();
