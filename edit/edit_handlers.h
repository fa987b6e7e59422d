// Editing: what the control procedure calls for the keyboard once the host has raised its
// events. WM_KEYUP has no handling of its own.
#pragma once

#include "contracts/host_api.h"

// WM_KEYDOWN: caret movement, keyboard selection, deletion and the clipboard keys for the
// virtual-key code vk. Every change of the text is formatted, and Change follows when the text
// differs from what it was before the key. Gives back defaultResult, the host's default
// processing's answer to the message.
LONG OnKeyDown(HCTL hctl, HWND hwnd, USHORT vk, LONG defaultResult);

// WM_CHAR: the character ch as KeyPress left it changes the text by the fixed-point typing
// rules: digits overwrite in place or grow the integer part at its right end, the decimal
// character jumps into the decimals, minus toggles the sign and plus clears it. Always 0.
LONG OnChar(HCTL hctl, HWND hwnd, USHORT ch);
