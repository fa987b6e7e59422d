// The formatter: brings a control's text into its canonical display form and puts the caret
// back at the same distance from the decimal character.
#pragma once

#include "control/host_api.h"
#include "numtext/display_format.h"
#include "win16/types.h"

// Brings the control's text into its display form, working in WorkText and OutText, and sets
// SelStart to SeparatorIndex of the new text minus separatorOffset (within the text). Does
// nothing until the host reported the control created, nor once its text block is gone. hwnd, the
// control's window, plays no part in the result.
void FormatDisplayText(HCTL hctl, HWND hwnd, SHORT separatorOffset);
