// Whether the text area of the control's last drawing still stands on the surface, so that a
// drawing that changes only a spin button, or a paint with nothing changed, need not fill the
// text area and draw the text again. The text area's pixels come from its fill, the text and
// where it lies, the font, the text's colour and relief and the selection; the frame's kept
// stamp tells whether any pixel may have changed since. Kept in the text block's reserved
// bytes, after the frame's.
#pragma once

#include "contracts/realinputdata.h"
#include "layout.h"
#include "win16/gdi.h"

namespace korun {

#pragma pack(push, 1)
// What the pixels inside the text area are drawn from, besides the text and the look of the
// frame (which holds the text area's rectangle and its fill).
struct TextLook {
  TEXTMETRIC metrics;  // of the font the context holds
  LOGFONT font;        // the font the control asked for
  SHORT textX;
  SHORT textY;
  SHORT lineHeight;
  SHORT fontStyle;
  COLORREF text;
  COLORREF light;
  COLORREF shadow;
  LONG selectionFrom;  // both 0 when no selection shows
  LONG selectionTo;
  SHORT length;
};
#pragma pack(pop)

// The look of the text area as a drawing with these metrics of its context's font would draw it.
TextLook TextLookOf(const TEXTMETRIC& tm, const RealInputData& data, const TextBlock& block,
                    const Layout& l);

// Whether the last drawing left this text area whole on the surface. Only of use while the
// frame stands too: that says nothing has drawn anywhere or moved since.
bool TextStands(const TextBlock& block, const TextLook& look);

// Kept after a drawing: the look and the text, and whether the text area now stands whole.
void KeepText(TextBlock& block, const TextLook& look, bool whole);

}  // namespace korun
