/*
 * Moves the focus among a form's controls on Tab and Shift+Tab. TakeFormKey finds the control that
 * owns the message's window and asks for its dialog code; NextStop then builds and sorts the stops
 * anew from the host's controls, so no tab order is kept between keys.
 */
#include "form_keys.h"

#include <algorithm>
#include <vector>

#include "win16/input.h"

namespace koreal {
namespace {

struct TabPlace {
  int64_t tabIndex;
  size_t created;  // ties go by creation order
  HWND hwnd;
  bool operator<(const TabPlace& o) const {
    return tabIndex != o.tabIndex ? tabIndex < o.tabIndex : created < o.created;
  }
};

int64_t IntProperty(vbhost::Host& host, HCTL hctl, const char* name, int64_t otherwise) {
  vbhost::Value v;
  // With 0 as the fallback for TabStop, a control without that property is passed over.
  if (host.GetProperty(hctl, name, &v) != 0 || !std::holds_alternative<int64_t>(v)) {
    return otherwise;
  }
  return std::get<int64_t>(v);
}

bool IsDown(INT vk) {
  return (GetKeyState(vk) & 0x8000) != 0;
}

// Where the focus goes from `from` on the form: the next stop after it in tab order, or the
// one before it, round the end.
HWND NextStop(vbhost::Host& host, HCTL from, bool backwards) {
  HWND form = host.ControlForm(from);
  std::vector<HCTL> all = host.Controls();
  TabPlace here{IntProperty(host, from, "TabIndex", 0), 0, host.ControlHwnd(from)};
  std::vector<TabPlace> stops;
  for (size_t i = 0; i < all.size(); ++i) {
    HCTL c = all[i];
    if (c == from) here.created = i;
    if (host.ControlForm(c) != form) continue;
    HWND hwnd = host.ControlHwnd(c);
    // The control being left stays in the list even when it is no stop itself, since the search
    // starts from its place.
    if (c != from && (IntProperty(host, c, "TabStop", 0) == 0 || !IsWindowEnabled(hwnd) ||
                      !IsWindowVisible(hwnd))) {
      continue;
    }
    stops.push_back(TabPlace{IntProperty(host, c, "TabIndex", 0), i, hwnd});
  }
  std::sort(stops.begin(), stops.end());
  auto at = std::find_if(stops.begin(), stops.end(),
                         [&](const TabPlace& p) { return p.hwnd == here.hwnd; });
  if (at == stops.end() || stops.size() < 2) return here.hwnd;
  size_t i = static_cast<size_t>(at - stops.begin());
  // Adding the size first keeps the unsigned index from wrapping: backwards from 0 of 3 stops
  // gives (0 + 3 - 1) % 3 = 2, the last.
  size_t next = backwards ? (i + stops.size() - 1) % stops.size() : (i + 1) % stops.size();
  return stops[next].hwnd;
}

HCTL ControlOf(vbhost::Host& host, HWND hwnd) {
  for (HCTL c : host.Controls()) {
    if (host.ControlHwnd(c) == hwnd) return c;
  }
  return 0;
}

}  // namespace

bool TakeFormKey(vbhost::Host& host, const MSG& m) {
  if (m.message != WM_KEYDOWN || m.wParam != VK_TAB || IsDown(VK_CONTROL) || IsDown(VK_MENU)) {
    return false;
  }
  HCTL from = ControlOf(host, m.hwnd);
  if (from == 0) return false;
  LRESULT code = SendMessage(m.hwnd, WM_GETDLGCODE, 0, 0);
  if ((code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) != 0) return false;
  // SendMessage ran the control's own code, which may have destroyed it; the key then counts as
  // handled.
  if (!IsWindow(m.hwnd) || ControlOf(host, m.hwnd) != from) return true;
  HWND to = NextStop(host, from, IsDown(VK_SHIFT));
  if (to != m.hwnd) SetFocus(to);
  return true;
}

}  // namespace koreal
