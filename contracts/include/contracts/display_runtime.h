// The display runtime's side of the seam: drawing, text layout, carets, clipboard transfer,
// text edits and help. The runtime reads the control's settings from its record through the
// control handle; texts are far pointers to NUL-terminated texts in buffers of 1025 bytes.
#pragma once

#include <algorithm>

#include "contracts/host_api.h"
#include "contracts/realinputdata.h"
#include "win16/types.h"

#define KORUN_API extern "C" __attribute__((visibility("default")))

// Draws the whole control: border, bevel, fill, text and selection, spin buttons (pressed as
// SpinState says); writes SpinUpRect, SpinDownRect and SpinWidth.
KORUN_API void GTXTDRAWBUTN(HWND hwnd, HCTL hctl, HDC hdc);
// Recomputes the text layout, the scroll position and CharPositions.
KORUN_API void TXTUPDATETEXTPOSITION(HWND hwnd, HCTL hctl);
// The character boundary nearest to client x.
KORUN_API LONG TXTWHICHCHAR(HCTL hctl, SHORT x);
// Narrows *lpRect to the text area: in by the bevel and by inset, the border and the indent
// (DisplayInset). A negative inset counts as 0: the rectangle never grows.
KORUN_API void KOADJUSTDISPLAYRECT(FARPTR lpRect, SHORT bevelStyle, SHORT bevelSize, SHORT inset);
// Opens the help file at the topic of the request.
KORUN_API void KOCALLQELHELP(USHORT request, LONG value, FARPTR lpszHelpFile);
// The selected characters to the clipboard as text.
KORUN_API void KOCBCOPY(HWND hwnd, FARPTR lpText, LONG selStart, LONG selLength);
// Replaces the selection in the buffer by the clipboard text, keeping at most capacity characters.
KORUN_API void KOCBPASTE(HWND hwnd, FARPTR lpBuffer, LONG selStart, LONG selLength, LONG capacity);
// Fills the buffer with NUL characters.
KORUN_API void KOCLEARTEXT(FARPTR lpBuffer, USHORT count);
// Creates the hidden caret; stores the caret bitmap or 0 through lphBitmap; returns the blink
// time in force before the call.
KORUN_API USHORT KOCREATECARET(HWND hwnd, SHORT height, SHORT width, LONG caretColor,
                               SHORT caretStyle, SHORT interval, LONG fillColor, FARPTR lphBitmap);
// Removes the selected characters in place.
KORUN_API void KODELETESELTEXT(FARPTR lpText, LONG selStart, LONG selLength);
// Replaces the selection in place; the index right after the inserted text.
KORUN_API LONG KOREPLACESELTEXT(FARPTR lpText, LONG selStart, LONG selLength, FARPTR lpReplacement);

// The frame around the text area, which the drawing lays out and the control's fit test asks
// KOADJUSTDISPLAYRECT for, so that both find the same area: the border takes one pixel when
// there is one, and the indent lies inside the bevel. A negative Indent counts as 0, so that
// the text never lies on the bevel or the border.
inline SHORT DisplayBorderWidth(const RealInputData& data) {
  return data.BorderStyle != 0 ? 1 : 0;
}
inline SHORT DisplayIndent(const RealInputData& data) {
  return std::max<SHORT>(data.Indent, 0);
}
// The inset KOADJUSTDISPLAYRECT takes for the control: border and indent, no more than a
// 16-bit inset holds (a larger one leaves no text area either way).
inline SHORT DisplayInset(const RealInputData& data) {
  return static_cast<SHORT>(std::min(DisplayBorderWidth(data) + DisplayIndent(data), 0x7FFF));
}
