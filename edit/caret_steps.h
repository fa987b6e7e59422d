// The caret tests and steps that the editing keys and character entry share. Each works on the
// control's current text and selection, looked up afresh.
#pragma once

#include "contracts/host_api.h"

// A digit is "0" to "9"; every other byte, those from 0x80 up included, is not.
inline bool IsDigitChar(char c) {
  return c >= '0' && c <= '9';
}

// A digit of the amount at text[at]: a digit that is no part of passed, the currency symbol
// that the reading passes over whole (PassedOverSymbol; "R1" in money style). A digit of the
// symbol is the symbol's, which the keys treat like its letters.
bool IsAmountDigitAt(const char* text, LONG at, const char* passed);

// 1 when a digit of the amount stands right before the caret, else 0.
SHORT IsDigitBeforeCaret(HCTL hctl);
// 1 when a digit of the amount stands at the caret, else 0; at the end of the text there is
// none.
SHORT IsDigitAtCaret(HCTL hctl);

// The first position of a digit of the amount at or right of caret in text, or the text's end:
// where the caret lands when it moves on over what is not a digit.
LONG NextDigitFrom(const char* text, LONG caret, const char* passed);
// Moves the caret on over non-digits to the next digit, or to the end of the text.
void SkipToDigit(HCTL hctl);

// Rebuilds the text with the caret kept at its distance from the decimal character.
void ReformatAtCaret(HCTL hctl, HWND hwnd);
