// The form's part of the keyboard, as the host's message loop does it before a message is
// translated and dispatched: Tab and Shift+Tab move the focus among the form's controls in
// TabIndex order, over those whose TabStop is on and that are enabled and visible, round the
// end; Enter presses the focused CommandButton, else the form's Default button, and Esc the
// Cancel button. A control that asks for all keys through its dialog code (or for Tab, for the
// Tab key) gets the key itself.
#include <algorithm>
#include <vector>

#include "own_controls.h"
#include "win16/input.h"
#include "win16/user.h"

namespace vbhost {
namespace {

struct TabPlace {
  SHORT tabIndex;
  size_t created;  // ties go by creation order
  HWND hwnd;
  bool operator<(const TabPlace& o) const {
    return tabIndex != o.tabIndex ? tabIndex < o.tabIndex : created < o.created;
  }
};

bool IsDown(INT vk) {
  return (GetKeyState(vk) & 0x8000) != 0;
}

bool IsStop(const Control& c) {
  return c.std.tabStop != kHostFalse && !c.model->neverFocused && IsWindowEnabled(c.hwnd) &&
         IsWindowVisible(c.hwnd);
}

// Where the focus goes from a control: the next stop after it in tab order, or the one before.
HWND NextStop(const Host::State& s, const Control& from, bool backwards) {
  auto form = s.forms.find(from.form);
  if (form == s.forms.end()) return from.hwnd;
  const std::vector<HCTL>& order = form->second.controls;
  std::vector<TabPlace> stops;
  for (size_t i = 0; i < order.size(); ++i) {
    const Control* c = s.Find(order[i]);
    if (c == nullptr || c->hwnd == 0 || (c != &from && !IsStop(*c))) continue;
    stops.push_back(TabPlace{c->std.tabIndex, i, c->hwnd});
  }
  std::sort(stops.begin(), stops.end());
  auto at = std::find_if(stops.begin(), stops.end(),
                         [&](const TabPlace& p) { return p.hwnd == from.hwnd; });
  if (at == stops.end() || stops.size() < 2) return from.hwnd;
  size_t i = static_cast<size_t>(at - stops.begin());
  size_t next = backwards ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
  return stops[next].hwnd;
}

bool IsButton(const Control& c) {
  return IsOwnClass(c, kCommandButtonClass);
}

// The button Enter or Esc presses from the focused control: 0 for none.
HCTL PressedBy(const Host::State& s, const Control& from, WPARAM key) {
  if (key == VK_RETURN && IsButton(from)) return from.hctl;
  auto form = s.forms.find(from.form);
  if (form == s.forms.end()) return 0;
  const USHORT offset = key == VK_RETURN ? kDefaultOffset : kCancelOffset;
  for (HCTL hctl : form->second.controls) {
    const Control* c = s.Find(hctl);
    if (c == nullptr || c->hwnd == 0 || !IsButton(*c) ||
        ReadRecordField(*c, offset, DT_BOOL) == 0) {
      continue;
    }
    if (IsWindowEnabled(c->hwnd) && IsWindowVisible(c->hwnd)) return hctl;
  }
  return 0;
}

// Enter and Esc: the button's window is told it was clicked, as a dialog tells its default
// button's parent.
bool TakeButtonKey(Host::State& s, const MSG& m) {
  const Control* bound = s.FindByWindow(m.hwnd);
  if (bound == nullptr) return false;
  HCTL hctl = bound->hctl;
  LRESULT code = SendMessage(m.hwnd, WM_GETDLGCODE, 0, 0);
  if ((code & DLGC_WANTALLKEYS) != 0) return false;
  const Control* from = s.Find(hctl);
  if (from == nullptr || from->hwnd != m.hwnd) return true;
  HCTL button = PressedBy(s, *from, m.wParam);
  const Control* b = s.Find(button);
  if (b == nullptr) return false;
  SendMessage(b->form, WM_COMMAND, GetWindowWord(b->hwnd, GWW_ID), MAKELPARAM(b->hwnd, BN_CLICKED));
  return true;
}

}  // namespace

bool Host::TakeFormKey(const MSG& m) {
  if (m.message != WM_KEYDOWN || IsDown(VK_CONTROL) || IsDown(VK_MENU)) return false;
  if (m.wParam == VK_RETURN || m.wParam == VK_ESCAPE) return TakeButtonKey(*state_, m);
  if (m.wParam != VK_TAB) return false;
  const Control* bound = state_->FindByWindow(m.hwnd);
  if (bound == nullptr) return false;
  HCTL hctl = bound->hctl;
  LRESULT code = SendMessage(m.hwnd, WM_GETDLGCODE, 0, 0);
  if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) return false;
  // The dialog code ran the control's code: the control may be gone.
  const Control* from = state_->Find(hctl);
  if (from == nullptr || from->hwnd != m.hwnd) return true;
  HWND to = NextStop(*state_, *from, IsDown(VK_SHIFT));
  if (to != m.hwnd) SetFocus(to);
  return true;
}

}  // namespace vbhost
