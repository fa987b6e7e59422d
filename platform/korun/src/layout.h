// The geometry of the control: frame, spin buttons, bevel, text area and where the text lies
// in it. Drawing, the text-position update and the hit test share it, so that what is drawn,
// what CharPositions say and what a click finds always agree.
#pragma once

#include "contracts/display_runtime.h"
#include "contracts/realinputdata.h"
#include "win16/gdi.h"

namespace korun {

// Pixels of the spin-button column at its widest.
constexpr SHORT kSpinWidth = 15;

struct Layout {
  RECT client;
  RECT inner;     // inside the border: the field and the spin-button column
  RECT field;     // inside the border and beside the spin buttons: where the bevel lies
  RECT textArea;  // inside the bevel and the indent
  RECT spinUp;    // both hold no client point when the control has no spin buttons
  RECT spinDown;
  SHORT spinWidth;
  SHORT textX;  // client x of character boundary 0
  SHORT textY;  // client y of the text's cell top
  SHORT lineHeight;
};

// The width a bevel of this style and size takes from each side of the field.
SHORT BevelWidth(SHORT bevelStyle, SHORT bevelSize);

// A rectangle moved in by `by` pixels at each side. An inset past the middle leaves an empty
// rectangle at the middle rather than one turned inside out, however large the bevel and the
// indent a program sets.
RECT InsetRect(const RECT& r, int by);

// Fills CharPositions from the widths of the characters in the font selected into hdc: entry
// i is the width of the first i characters, entries past the text its whole width.
void MeasureText(HDC hdc, TextBlock& block);

// Lays the control out in a client rectangle, with CharPositions already measured and the
// font's line height; with AutoHScroll it moves the scroll so that the caret stays in view,
// and it stores what the hit test needs in the record.
Layout LayOut(RealInputData& data, const TextBlock& block, const RECT& client, SHORT lineHeight);

// Whether a spin button of this rectangle is drawn: one too small for its frame and face is not.
inline bool SpinButtonDrawn(const RECT& r) {
  return r.right - r.left >= 3 && r.bottom - r.top >= 3;
}

// A button's rectangle as the record holds it for the control's hit test, which counts all
// four bounds in: the last column and row the button covers, where drawing stops before
// right and bottom. A rectangle that covers nothing is kept as it is.
RECT HitRectOf(const RECT& drawn);

// Writes the spin buttons' rectangles and column width into the record, where the control's
// hit test and fit test read them.
void StoreSpinGeometry(RealInputData& data, const Layout& l);

// Selects the control's font into hdc: hFont, else the system font. The previous font.
HFONT SelectControlFont(HDC hdc, const RealInputData& data);

}  // namespace korun
