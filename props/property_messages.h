// The control's answers to the host's get-, check- and set-property messages. Each handler
// answers the indices the control deals with itself and gives std::nullopt for every other one,
// which then goes to the host's default processing.
#pragma once

#include <optional>

#include "contracts/host_api.h"

// VBM_GETPROPERTY: the four properties that are views on the text (SelText, Text, Undo,
// ValueReal). lp is a far pointer to the host's 4-byte result slot.
std::optional<LONG> OnGetProperty(HCTL hctl, HWND hwnd, USHORT index, LONG lp);

// VBM_CHECKPROPERTY: refuses negative spin timings with 380 and asks for a repaint before the
// host stores a value that only changes the control's look.
std::optional<LONG> OnCheckProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value);

// VBM_SETPROPERTY: the selection, the text, the value, the style and caret properties, and
// BackColor while a colour popup waits for its colour.
std::optional<LONG> OnSetProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value);
