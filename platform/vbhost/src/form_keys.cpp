// The form's part of the keyboard, as the host's message loop does it before a message is
// translated and dispatched: Tab and Shift+Tab move the focus among the form's controls in
// TabIndex order, over those whose TabStop is on and that are enabled and visible, round the
// end. A control that asks for Tab through its dialog code gets the key itself.
#include <algorithm>
#include <vector>

#include "host_state.h"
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
  return c.std.tabStop != kHostFalse && IsWindowEnabled(c.hwnd) && IsWindowVisible(c.hwnd);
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

}  // namespace

bool Host::TakeFormKey(const MSG& m) {
  if (m.message != WM_KEYDOWN || m.wParam != VK_TAB || IsDown(VK_CONTROL) || IsDown(VK_MENU)) {
    return false;
  }
  auto bound = state_->controlByWindow.find(m.hwnd);
  if (bound == state_->controlByWindow.end()) return false;
  HCTL hctl = bound->second;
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
