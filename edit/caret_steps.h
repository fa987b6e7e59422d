// The caret tests and steps that the editing keys and character entry share. Each works on the
// control's current text and selection, looked up afresh.
#pragma once

#include "control/host_api.h"

// A digit is "0" to "9"; every other byte, those from 0x80 up included, is not.
inline bool IsDigitChar(char c) {
  return c >= '0' && c <= '9';
}

// 1 when a digit stands right before the caret, else 0.
SHORT IsDigitBeforeCaret(HCTL hctl);
// 1 when a digit stands at the caret, else 0; at the end of the text there is none.
SHORT IsDigitAtCaret(HCTL hctl);

// The first digit position at or right of caret in text, or the text's end: where the caret
// lands when it moves on over what is not a digit.
LONG NextDigitFrom(const char* text, LONG caret);
// Moves the caret on over non-digits to the next digit, or to the end of the text.
void SkipToDigit(HCTL hctl);

// Rebuilds the text with the caret kept at its distance from the decimal character.
void ReformatAtCaret(HCTL hctl, HWND hwnd);
