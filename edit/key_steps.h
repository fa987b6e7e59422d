// The step lists of the editing keys. Each works on the control's current record, looked up
// afresh, and does nothing that its rule does not name: the key-down handler only picks the
// step for the key and then compares the text with its snapshot.
#pragma once

#include "contracts/host_api.h"

// Movement and keyboard selection: End, Home, Left and Right, with Shift extending the
// selection from its anchor. Never changes the text. Redraws.
void MoveCaretForKey(HCTL hctl, HWND hwnd, USHORT vk, bool shift);

// Backspace: removes the selection, or the digit before the caret; steps the caret over any
// other character. Reformats and redraws. Nothing at all while ReadOnly is set.
void BackspaceKey(HCTL hctl, HWND hwnd);
// Delete: removes the selection (cutting it with Shift) and lands on the next digit, or removes
// the digit at the caret. Reformats and redraws. Nothing at all while ReadOnly is set.
void DeleteKey(HCTL hctl, HWND hwnd, bool shift);

// Copy: the selection, which may be empty, to the clipboard.
void CopyKey(HCTL hctl, HWND hwnd);
// Cut: copies the selection, then removes it unless ReadOnly is set. Redraws.
void CutKey(HCTL hctl, HWND hwnd);
// Paste: the clipboard text in place of the selection, offered to the control as a new text
// through WM_SETTEXT. Nothing while ReadOnly is set.
void PasteKey(HCTL hctl, HWND hwnd);
