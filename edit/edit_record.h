// What every editing step reads of the control: its text, the text's length and the caret's
// distance from the decimal character.
#pragma once

#include "control/record_access.h"

// The text's length, looking no further than the 1024 characters it may hold.
LONG TextLength(const RealInputData* rec);

// Puts the caret and the anchor back inside the text. The editing steps index the text with
// them, so a selection that something left outside the text must not reach past it.
void KeepSelectionInText(RealInputData* rec);

// The decimal character's index in the text (SeparatorIndex) minus the low 16 bits of SelStart,
// in 16 bits: the distance the caret is to keep from the decimal character across a rebuild.
SHORT CaretSeparatorOffset(HCTL hctl, const RealInputData* rec);
