// The number a display text holds, as the parser reads it.
#pragma once

// The number a display text holds, in double precision: its digits and decimal characters
// converted, negative (zero included) when the text holds "-" or "(". Every other character is
// ignored, and so is passed, the currency symbol that the reading passes over whole
// (PassedOverSymbol); a second decimal character ends the number. scratch is a text of the
// control's size that receives the stripped copy.
double ReadDisplayNumber(const char* text, char decimal, const char* passed, char* scratch);
