// The property window's drop-down for a colour property. The host's colour palette serves
// BackColor only, so for the control's own colour properties the control asks its own window
// for the BackColor palette and remembers which property the picked colour belongs to; the
// palette's BackColor assignment is then passed on to it (see OnSetBackColor).
#include "control/property_indices.h"
#include "frame/frame_handlers.h"
#include "props/popup_color_index.h"
#include "win16/user.h"

std::optional<LONG> OnPropPopup(HWND hwnd, USHORT index, LONG lp) {
  if (!IsCustomColorProperty(index)) {
    // Any other popup, BackColor's own included, leaves no colour waiting to be redirected.
    PopupColorIndex = 0;
    return std::nullopt;
  }
  const LONG shown = SendMessage(hwnd, VBM_PROPPOPUP, kPropBackColor, lp);
  // Remembered once the palette is open: the BackColor request above cleared it.
  PopupColorIndex = index;
  return shown;
}
