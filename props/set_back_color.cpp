// BackColor after a colour popup: the host's palette was opened for one of the control's own
// colour properties and assigns the picked colour to BackColor, which is passed on to that
// property. Only the palette's one assignment is redirected, and only at design time, where the
// property window is; every other BackColor assignment is the host's.
#include "contracts/host_api.h"
#include "props/popup_color_index.h"
#include "props/set_handlers.h"
#include "win16/user.h"

bool OnSetBackColor(HCTL hctl, HWND hwnd, LONG value) {
  if (PopupColorIndex == 0 || VBGetMode() != kModeDesign) return false;
  const USHORT target = PopupColorIndex;
  PopupColorIndex = 0;
  // Without a window the colour is dropped.
  if (IsWindow(hwnd)) VBSetControlProperty(hctl, target, value);
  return true;
}
