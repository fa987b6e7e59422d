// The host's CommandButton: a BUTTON window that shows its Caption and fires Click when the
// window says it was clicked (the mouse, the space bar, or the form's Enter and Esc for its
// Default and Cancel button). One button of a form at most is its Default, one its Cancel:
// setting either on one button clears it on the others.
#include "own_controls.h"
#include "win16/input.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace vbhost {
namespace {

void ShowDefault(HWND hwnd, bool isDefault) {
  SendMessage(hwnd, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

// The form's other buttons lose the setting; the record field is theirs, written by the host.
void ClearOthers(Host::State& s, HCTL hctl, USHORT offset) {
  const Control* c = s.Find(hctl);
  if (c == nullptr) return;
  for (HCTL other : s.forms[c->form].controls) {
    const Control* o = s.Find(other);
    if (o == nullptr || other == hctl || !IsOwnClass(*o, kCommandButtonClass)) continue;
    if (ReadRecordField(*o, offset, DT_BOOL) == 0) continue;
    WriteRecordField(*o, offset, DT_BOOL, kHostFalse);
    if (offset == kDefaultOffset && o->hwnd != 0) ShowDefault(o->hwnd, false);
  }
}

LONG OnSetProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value) {
  Host::State* s = CurrentState();
  const Control* c = s == nullptr ? nullptr : s->Find(hctl);
  if (c == nullptr) return VBDefControlProc(hctl, hwnd, VBM_SETPROPERTY, index, value);
  const bool isDefault = IsProperty(*c, index, "Default");
  const bool isCancel = IsProperty(*c, index, "Cancel");
  if ((isDefault || isCancel) && value != 0) {
    ClearOthers(*s, hctl, isDefault ? kDefaultOffset : kCancelOffset);
  }
  LONG refused = VBDefControlProc(hctl, hwnd, VBM_SETPROPERTY, index, value);
  if (refused == 0 && isDefault && IsWindow(hwnd)) ShowDefault(hwnd, value != 0);
  return refused;
}

}  // namespace

LONG CommandButtonProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp) {
  switch (msg) {
    case VBM_SETPROPERTY:
      return OnSetProperty(hctl, hwnd, wp, lp);
    case VBM_CREATED:
      if (Host::State* s = CurrentState()) EnsureFont(*s, hctl);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // The button takes the focus as it is pressed, so that GotFocus comes before MouseDown.
      if (GetFocus() != hwnd) SetFocus(hwnd);
      if (!IsWindow(hwnd)) return 0;
      break;
    default:
      break;
  }
  return VBDefControlProc(hctl, hwnd, msg, wp, lp);
}

void OnControlCommand(Host::State& s, HWND child, WORD code) {
  const Control* c = s.FindByWindow(child);
  if (c == nullptr || code != BN_CLICKED || !c->model->clickFromWindow) return;
  FireStdEvent(s, c->hctl, kEvClick, nullptr, 0);
}

}  // namespace vbhost
