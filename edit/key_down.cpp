// WM_KEYDOWN: the key table. Movement and selection keys work in any state; the keys that
// change the text do nothing while ReadOnly is set, except that Ctrl+X still copies.
#include "contracts/display_runtime.h"
#include "control/fire_change.h"
#include "edit/edit_handlers.h"
#include "edit/edit_record.h"
#include "edit/key_steps.h"
#include "edit/modifiers.h"
#include "edit/snapshot.h"
#include "win16/user.h"

namespace {

constexpr USHORT kKeyC = 0x43;
constexpr USHORT kKeyV = 0x56;
constexpr USHORT kKeyX = 0x58;

void HandleKey(HCTL hctl, HWND hwnd, USHORT vk) {
  switch (vk) {
    case VK_BACK:
      BackspaceKey(hctl, hwnd);
      break;
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT:
      MoveCaretForKey(hctl, hwnd, vk, IsShiftDown());
      break;
    case VK_INSERT:
      if (IsCtrlDown()) {
        CopyKey(hctl, hwnd);
      } else if (IsShiftDown()) {
        PasteKey(hctl, hwnd);
      }
      break;
    case VK_DELETE:
      DeleteKey(hctl, hwnd, IsShiftDown());
      break;
    case kKeyC:
      if (IsCtrlDown()) CopyKey(hctl, hwnd);
      break;
    case kKeyV:
      if (IsCtrlDown()) PasteKey(hctl, hwnd);
      break;
    case kKeyX:
      if (DerefRecord(hctl)->SelLength != 0 && IsCtrlDown()) CutKey(hctl, hwnd);
      break;
    default:
      // Up and Down, the page keys, Tab, Enter, Escape, the function keys and every other key
      // have nothing to do here: the spin buttons are not worked from the keyboard.
      break;
  }
}

}  // namespace

LONG OnKeyDown(HCTL hctl, HWND hwnd, USHORT vk, LONG defaultResult) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return defaultResult;
  KeepSelectionInText(rec);
  const TextSnapshot before(TextBuffer(rec));

  HandleKey(hctl, hwnd, vk);

  // A paste ran the program's event code, which may have destroyed the control.
  if (!IsWindow(hwnd)) return defaultResult;
  rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return defaultResult;
  // A paste that changed the text raised Change from WM_SETTEXT already and raises it again
  // here, as every key that changed the text does.
  if (before.Differs(TextBuffer(rec))) {
    TXTUPDATETEXTPOSITION(hwnd, hctl);
    FireChange(hctl);
  }
  return defaultResult;
}
