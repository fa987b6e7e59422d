// The selection's ends kept inside the text: the caret (SelStart) and the anchor
// (SelStart + SelLength) both lie from 0 to the text length after every handler, because the
// editing and drawing code index the text with them.
#pragma once

#include "win16/types.h"

// The caret position a requested one comes to: at most the text length, at least 0.
LONG ClampCaret(LONG requested, LONG length);

// The SelLength a requested one comes to for the caret at caret: the anchor is held inside
// the text.
LONG ClampSelLength(LONG caret, LONG requested, LONG length);
