// Forms: top-level windows of the host's form class that hold controls.
#include <string>
#include <vector>

#include "host_state.h"
#include "win16/user.h"

namespace vbhost {

HWND Host::CreateForm(std::string_view caption, SHORT width, SHORT height) {
  State& s = *state_;
  if (!RegisterFormClass(s) || width < 0 || height < 0) return 0;
  std::string text(caption);
  HWND hwnd = CreateWindow(kFormClassName, text.c_str(), WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 0,
                           0, width, height, 0, 0, 0, 0);
  if (hwnd != 0) s.forms[hwnd].hwnd = hwnd;
  return hwnd;
}

void Host::DestroyForm(HWND form) {
  State& s = *state_;
  auto it = s.forms.find(form);
  if (it == s.forms.end()) return;
  // Each control goes through its own destruction first, the last made first.
  while (true) {
    it = s.forms.find(form);
    if (it == s.forms.end() || it->second.controls.empty()) break;
    DestroyControl(it->second.controls.back());
  }
  if (IsWindow(form)) DestroyWindow(form);
  s.forms.erase(form);
}

std::vector<HWND> Host::Forms() const {
  std::vector<HWND> forms;
  for (const auto& [hwnd, form] : state_->forms) forms.push_back(hwnd);
  return forms;
}

}  // namespace vbhost
