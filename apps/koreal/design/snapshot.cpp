/*
 * Carries a control out of the host into plain values and back: TakeSnapshot asks the host for the
 * class, the name and each saved property, and MakeControl hands those three to AddControl.
 * SavedValue and SetSavedValue work on the copy alone, so the host sees an edit only when a
 * control is made from it.
 */
#include "design/snapshot.h"

#include <algorithm>
#include <cctype>

#include "vbhost/form_file.h"

namespace koreal::demo {

bool SameName(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters of b as a has.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

ControlSnapshot TakeSnapshot(vbhost::Host& host, HCTL hctl) {
  ControlSnapshot s;
  const vbhost::ModelView* model = host.ControlModel(hctl);
  if (model == nullptr) return s;
  s.className = model->className;
  s.name = host.ControlName(hctl);
  for (const vbhost::PropertyView& p : model->properties) {
    if (!vbhost::IsSavedProperty(p)) continue;
    vbhost::Value v;
    if (host.GetPropertyByIndex(hctl, p.index, &v) != 0) continue;
    s.saved.push_back(vbhost::SavedProperty{p.name, std::move(v)});
  }
  return s;
}

HCTL MakeControl(vbhost::Host& host, HWND form, const ControlSnapshot& s, std::string* error) {
  return host.AddControl(form, s.className, s.name, s.saved, error);
}

// Counts from 1 on every call, so a gap is filled: with Label1 and Label3 taken, the base Label
// gives Label2.
std::string FreeName(const vbhost::Host& host, std::string_view base) {
  for (int n = 1;; ++n) {
    const std::string name = std::string(base) + std::to_string(n);
    if (host.FindControl(name) == 0) return name;
  }
}

const vbhost::Value* SavedValue(const ControlSnapshot& s, std::string_view property) {
  for (const vbhost::SavedProperty& p : s.saved) {
    if (SameName(p.name, property)) return &p.value;
  }
  return nullptr;
}

void SetSavedValue(ControlSnapshot* s, std::string_view property, vbhost::Value value) {
  for (vbhost::SavedProperty& p : s->saved) {
    if (SameName(p.name, property)) {
      p.value = std::move(value);
      return;
    }
  }
  // Growing the vector can move its elements, so a pointer from SavedValue must not be kept across
  // this call.
  s->saved.push_back(vbhost::SavedProperty{std::string(property), std::move(value)});
}

}  // namespace koreal::demo
