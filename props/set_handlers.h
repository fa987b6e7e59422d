// The set-property handlers, one per property or family of properties; OnSetProperty
// dispatches to them. Each returns the message result: 0, or 380 for a refused value, in which
// case nothing has changed.
#pragma once

#include "contracts/host_api.h"

LONG OnSetSelStart(HCTL hctl, HWND hwnd, LONG value);
LONG OnSetSelLength(HCTL hctl, HWND hwnd, LONG value);
// value: far pointer to the caller's NUL-terminated string.
LONG OnSetSelText(HCTL hctl, HWND hwnd, LONG value);
LONG OnSetTextProperty(HCTL hctl, HWND hwnd, LONG value);
// value: the IEEE single's bits.
LONG OnSetValueReal(HCTL hctl, HWND hwnd, LONG value);
// MoneyFormat, EntryStyle and Separator.
LONG OnSetStyleProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value);
LONG OnSetDecimalPlaces(HCTL hctl, HWND hwnd, LONG value);
// CaretHeight, CaretWidth, CaretColor, CaretStyle and CaretInterval.
LONG OnSetCaretProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value);
// True when the assignment went to the colour property of a pending popup; false when BackColor
// is the host's to set.
bool OnSetBackColor(HCTL hctl, HWND hwnd, LONG value);
