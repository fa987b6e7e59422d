// The steps of character entry, one per kind of character. Each works on the control's current
// record, looked up afresh; the character handler compares the text with its snapshot after.
#pragma once

#include "contracts/host_api.h"

// Minus toggles the sign, plus clears it; the caret stays on the same digit.
enum class SignKeyKind { kToggle, kRemove };
void SignKey(HCTL hctl, HWND hwnd, SignKeyKind kind);

// The decimal character: in Decimal entry style the caret jumps right behind the decimal
// character; in Money entry style nothing happens.
void DecimalKey(HCTL hctl, HWND hwnd);

// A digit "0" to "9": replaces a selection, or else is inserted at the right end of the integer
// part or overwrites in place, and may complete the entry with AutoTerminate.
void DigitKey(HCTL hctl, HWND hwnd, char digit);

// 1 when a digit typed without a selection may go in at the caret, else 0: on a digit, on the
// amount's decimal character, at the separator index, or at the end of the text while
// DecimalPlaces is 0.
SHORT CanTypeDigitAtCaret(HCTL hctl);

// The same test on a text alone, in a locale's decimal character and with the currency symbol
// that the reading passes over (PassedOverSymbol): the decimal character of a symbol that holds
// it ("Fr.") is no place for a digit.
bool CanTypeDigitAt(const char* text, LONG caret, SHORT decimalPlaces, char decimal,
                    const char* symbol);

// Whether text, a digit's or a paste's result, would show with the digits it holds once
// formatted: a number past what a double holds unchanged would show others, and is refused.
bool DigitsShowAsTyped(HCTL hctl, const char* text);

// A refused digit: the text position brought up to date, then the standard beep.
void RefuseDigit(HCTL hctl, HWND hwnd);

// Whether a digit inserted at the caret still shows inside the text area, measured with the
// font of hdc, a fresh device context of the window: its widest character must fit between the
// text area's edges (less the spin buttons) after the characters up to the caret.
bool DigitFits(HCTL hctl, HWND hwnd, HDC hdc);
