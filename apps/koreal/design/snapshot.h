// A control as the designer keeps it apart from the host: its class, its name and the values of
// the properties a form saves, read through the host. Deleting a control and undoing that,
// copying and pasting one, and the form's description all go through it; a snapshot made into
// a control again is made the way the host loads a saved form, so that the control sees the
// whole life cycle.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "vbhost/host.h"

namespace koreal::demo {

struct ControlSnapshot {
  std::string className;
  std::string name;
  // In the model's property order; Left, Top, Width and Height among them.
  std::vector<vbhost::SavedProperty> saved;
};

// Reads the control's saved properties (those the form file keeps) through the host, as a program
// would (the host may run the control's code for each, so the control may move meanwhile); a
// property that refuses to be read is left out. Empty class for a control the host does not know.
ControlSnapshot TakeSnapshot(vbhost::Host& host, HCTL hctl);

// Makes the control again on the form; 0 with the host's reason on failure.
HCTL MakeControl(vbhost::Host& host, HWND form, const ControlSnapshot& s, std::string* error);

// The name the host gives a new control: its model's default name and the first number from 1
// on that no control has ("KoRealInput1"); names are compared as a program compares them,
// without regard to case.
std::string FreeName(const vbhost::Host& host, std::string_view base);

// Whether two names of controls or properties are the same, as a program compares them:
// without regard to case.
bool SameName(std::string_view a, std::string_view b);

// The saved value of a property in the snapshot; nullptr when it has none.
const vbhost::Value* SavedValue(const ControlSnapshot& s, std::string_view property);
void SetSavedValue(ControlSnapshot* s, std::string_view property, vbhost::Value value);

}  // namespace koreal::demo
