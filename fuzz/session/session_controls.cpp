// The form's controls: which are alive, picking one, adding one as a saved form loads it, and
// destroying one.
#include <algorithm>
#include <string>

#include "session/session.h"
#include "win16/user.h"

namespace fuzz {

std::vector<HCTL> Session::Live() const {
  std::vector<HCTL> live;
  for (HCTL hctl : host_.Controls()) {
    if (host_.ControlForm(hctl) == form_ && host_.ControlHwnd(hctl) != 0) live.push_back(hctl);
  }
  return live;
}

bool Session::Alive(HCTL hctl) const {
  return hctl != 0 && host_.ControlHwnd(hctl) != 0;
}

HCTL Session::AnyControl() {
  const std::vector<HCTL> live = Live();
  if (live.empty()) return 0;
  return live[choices_.Below(static_cast<uint32_t>(live.size()))];
}

// A control's window, the form, or none.
HWND Session::AnyWindow() {
  switch (choices_.Below(8)) {
    case 0:
      return form_;
    case 1:
      return 0;
    default:
      return host_.ControlHwnd(AnyControl());
  }
}

const vbhost::ModelView& Session::Model() const {
  return *host_.FindModel("KoRealInput");
}

// As a saved form brings it: a place on the form, and a few saved properties of random values.
// A saved value the control refuses fails the whole control; it is then made with its place
// alone.
void Session::AddControl() {
  if (static_cast<int>(Live().size()) >= options_.maxControls) return;
  std::vector<vbhost::SavedProperty> place = {{"Left", int64_t{choices_.Between(0, 280)}},
                                              {"Top", int64_t{choices_.Between(0, 170)}},
                                              {"Width", int64_t{choices_.Between(8, 200)}},
                                              {"Height", int64_t{choices_.Between(8, 40)}}};
  std::vector<vbhost::SavedProperty> saved = place;
  const vbhost::ModelView& model = Model();
  for (uint32_t n = choices_.Below(6); n > 0; --n) {
    const vbhost::PropertyView& p = model.properties[choices_.Below(model.properties.size())];
    saved.push_back({p.name, TypedValue(p)});
  }
  if (host_.AddControl(form_, "KoRealInput", "Amount" + std::to_string(nextName_++), saved) != 0) {
    return;
  }
  host_.AddControl(form_, "KoRealInput", "Amount" + std::to_string(nextName_++), place);
}

void Session::DestroyControl(HCTL hctl) {
  if (!options_.destroyControls || !Alive(hctl)) return;
  host_.DestroyControl(hctl);
}

}  // namespace fuzz
