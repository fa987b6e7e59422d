/*
 * Decides how much of the last drawing can be reused, by comparing bytes kept in the text block
 * with the look of the coming one. FrameLookOf gathers that look, FrameStands tests it against the
 * kept copy and stamp, and KeepFrame overwrites both. FrameStands must therefore run before
 * KeepFrame within a drawing.
 */
#include "standing_frame.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "colors.h"
#include "win16/paint.h"

namespace korun {
FrameLook FrameLookOf(HWND window, const RealInputData& data, const Layout& l) {
  FrameLook look{};
  look.window = window;
  look.client = l.client;
  look.field = l.field;
  look.textArea = l.textArea;
  look.spinUp = l.spinUp;
  look.spinDown = l.spinDown;
  look.borderStyle = data.BorderStyle;
  look.bevelStyle = data.BevelStyle;
  look.bevelSize = data.BevelSize;
  look.spinState = data.SpinState;
  look.fill = ResolveColor(data.FillColor);
  look.border = ResolveColor(data.BorderColor);
  look.light = ResolveColor(data.LightColor);
  look.shadow = ResolveColor(data.ShadowColor);
  // System colours are part of the look, so changing one makes the comparison in FrameStands fail.
  look.buttonFace = GetSysColor(COLOR_BTNFACE);
  look.windowFrame = GetSysColor(COLOR_WINDOWFRAME);
  look.buttonShadow = GetSysColor(COLOR_BTNSHADOW);
  look.buttonHighlight = GetSysColor(COLOR_BTNHIGHLIGHT);
  look.buttonText = GetSysColor(COLOR_BTNTEXT);
  return look;
}

Standing FrameStands(const TextBlock& block, const FrameLook& look,
                     const win16::DrawingStamp& now) {
  const BYTE* kept = block.reserved;
  if (kept[KeptFrame::kStands] != 1 || look.borderStyle == 2) return Standing{};
  uint64_t draws = 0;
  uint32_t layout = 0;
  std::memcpy(&draws, kept + KeptFrame::kDraws, sizeof draws);
  std::memcpy(&layout, kept + KeptFrame::kLayout, sizeof layout);
  if (layout != now.layout) return Standing{};
  // An equal draw count settles it without asking about the window.
  if (draws != now.draws && win16::WindowDrawnOverSince(look.window, draws)) return Standing{};
  constexpr size_t kAllButSpinState = offsetof(FrameLook, spinState);
  // Comparing raw bytes works because FrameLook is packed and has no padding.
  if (std::memcmp(kept + KeptFrame::kLook, &look, kAllButSpinState) != 0) return Standing{};
  SHORT spinState = 0;
  std::memcpy(&spinState, kept + KeptFrame::kLook + kAllButSpinState, sizeof spinState);
  // Only states 2 and 3 matter: going from 2 to 0 gives up false, down true.
  return Standing{true, (spinState == 2) == (look.spinState == 2),
                  (spinState == 3) == (look.spinState == 3)};
}

void KeepFrame(TextBlock& block, const FrameLook& look, bool whole,
               const win16::DrawingStamp& after) {
  BYTE* kept = block.reserved;
  // A 0 here makes FrameStands refuse the look, though it is still stored below.
  kept[KeptFrame::kStands] = whole ? 1 : 0;
  std::memcpy(kept + KeptFrame::kLook, &look, sizeof look);
  std::memcpy(kept + KeptFrame::kDraws, &after.draws, sizeof after.draws);
  std::memcpy(kept + KeptFrame::kLayout, &after.layout, sizeof after.layout);
}

}  // namespace korun
