// Whether the frame, the bevel and the spin buttons of the control's last whole drawing still
// stand on the surface, so that a drawing of the same look need only draw the text area again.
// Everything outside the text area depends only on the look (the rectangles of the layout, the
// border, bevel and spin settings, the colours they are drawn in), and the text, the selection
// and the relief are clipped to the text area; the Windows layer tells whether any pixel of any
// surface may have changed since the control drew. Kept in the text block's reserved bytes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contracts/realinputdata.h"
#include "layout.h"
#include "record.h"
#include "win16/display.h"
#include "win16/gdi.h"

namespace korun {

#pragma pack(push, 1)
// What the pixels outside the text area are drawn from.
struct FrameLook {
  HWND window;  // the window whose surface the drawing went to
  RECT client;
  RECT field;
  RECT textArea;
  RECT spinUp;
  RECT spinDown;
  SHORT borderStyle;
  SHORT bevelStyle;
  SHORT bevelSize;
  COLORREF fill;
  COLORREF border;
  COLORREF light;
  COLORREF shadow;
  COLORREF buttonFace;
  COLORREF windowFrame;
  COLORREF buttonShadow;
  COLORREF buttonHighlight;
  COLORREF buttonText;
  SHORT spinState;  // last: a look that differs in it alone keeps the frame and the bevel
};
#pragma pack(pop)

// The kept state's place in the text block's reserved bytes, after what CharPositions were
// measured from: a byte that is 1 while the look stands, the look, the stamp.
struct KeptFrame {
  static constexpr size_t kStands = MeasuredFrom::kEnd;
  static constexpr size_t kLook = kStands + 1;
  static constexpr size_t kDraws = kLook + sizeof(FrameLook);
  static constexpr size_t kLayout = kDraws + sizeof(uint64_t);
  static constexpr size_t kEnd = kLayout + sizeof(uint32_t);
};
static_assert(KeptFrame::kEnd <= sizeof(TextBlock::reserved));

// What of the last whole drawing still stands: the frame and the bevel, and each spin button
// (which covers every pixel of its own, drawn as its pressed state says) while it is pressed
// or not as it was. Nothing stands when the frame does not.
struct Standing {
  bool frame = false;
  bool upButton = false;
  bool downButton = false;
};

// The look of a drawing into `window`, the context's window: the control's own, or another
// one a program asked the control to draw into.
FrameLook FrameLookOf(HWND window, const RealInputData& data, const Layout& l);

// What of this look the control's last drawing left whole on the surface, with nothing drawn
// anywhere or moved since. A rounded frame never counts as standing: its corners lie in the
// text area's bounding box.
Standing FrameStands(const TextBlock& block, const FrameLook& look, const win16::DrawingStamp& now);

// Kept after a drawing: the look, whether it now stands whole (drawn through a clip that held
// the whole window, or standing before), and the stamp the drawing left.
void KeepFrame(TextBlock& block, const FrameLook& look, bool whole,
               const win16::DrawingStamp& after);

}  // namespace korun
