// The design environment's colour palette. The property window's drop-down button asks the
// control for the popup of a property; what the control leaves to the default processing opens
// the host's palette when the property is one of the host's own colours. The colour the user
// picks there is assigned to that property like a program's assignment, which is all the
// palette knows how to do: a control that wants the colour elsewhere redirects it.
#include "host_state.h"

namespace vbhost {
namespace {

constexpr LONG kPaletteShown = 1;
constexpr LONG kNoPopup = 0;

// The palette serves the standard colour properties, which the host keeps itself.
bool HasPalette(const Control& c, USHORT index) {
  if (index >= c.model->view.properties.size()) return false;
  const PropertyView& p = c.model->view.properties[index];
  return p.standard && PropertyType(p) == DT_COLOR;
}

}  // namespace

LONG OpenPopup(Host::State& s, const Control& c, USHORT index) {
  if (!HasPalette(c, index)) return kNoPopup;
  s.paletteOpenings.push_back(PaletteOpening{c.hctl, index});
  return kPaletteShown;
}

ColorPick Host::PickColor(HCTL hctl, std::string_view property, ULONG colour) {
  ColorPick pick;
  const Control* c = state_->Find(hctl);
  const PropertyView* p = c == nullptr ? nullptr : c->model->view.FindProperty(property);
  if (p == nullptr) {
    pick.error = kErrNoSuchProperty;
    return pick;
  }
  const size_t openedBefore = state_->paletteOpenings.size();
  pick.answer = Send(hctl, VBM_PROPPOPUP, p->index, LPARAM{0});
  // Only a palette that this request opened takes the pick; the first one opened is the one
  // the user sees.
  if (state_->paletteOpenings.size() == openedBefore) return pick;
  const PaletteOpening opened = state_->paletteOpenings[openedBefore];
  pick.paletteOpened = true;
  pick.error = SetProgramValue(*state_, opened.hctl, opened.property, int64_t{colour});
  return pick;
}

std::vector<PaletteOpening> Host::PaletteOpenings() const {
  return state_->paletteOpenings;
}

void Host::ClearPaletteOpenings() {
  state_->paletteOpenings.clear();
}

}  // namespace vbhost
