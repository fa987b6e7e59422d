// The formatter: brings a control's text into its canonical display form and puts the caret
// back at the same distance from the decimal character.
#pragma once

#include "contracts/host_api.h"
#include "numtext/display_format.h"
#include "win16/types.h"

// Brings the control's text into its display form, working in WorkText and OutText, and sets
// SelStart to SeparatorIndex of the new text minus separatorOffset (within the text). SelLength
// is left as it is unless the new text is too short for the selection's other end, which then
// stops at the text's end (or start). Does nothing until the host reported the control created,
// nor once its text block is gone. hwnd, the control's window, plays no part in the result.
void FormatDisplayText(HCTL hctl, HWND hwnd, SHORT separatorOffset);

// Rewrites the control's text as the bare amount it shows: its sign, digits and decimal
// characters, read in the control's present style. A change of MoneyFormat runs it before the
// new style takes over, so that the new style reads the amount the old one showed even where
// the two styles read the currency symbol differently (one holding a digit). Does nothing
// until the control has been created, nor once its text block is gone. Works in WorkText.
void StripDisplayText(HCTL hctl);
