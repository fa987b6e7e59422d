// A run of the designer's form (F5): the form of its description made in run mode with its
// controls, the globals of their names, and its code run, as load_form runs a form file; the
// program's event procedures then fire as the person works the form.
#pragma once

#include <optional>
#include <string>

#include "vbhost/form_file.h"

namespace koreal {
class Scenario;
}

namespace koreal::demo {

// The error's text, naming the file and line, when the form cannot run; nothing of it is left
// then but what its code made before it failed.
std::optional<std::string> RunDesignedForm(Scenario& scenario, const vbhost::FormDescription& d,
                                           const std::string& file);

}  // namespace koreal::demo
