// `koreal demo`: the form in a window of its own, for a person to type into and look at.
#pragma once

#include "demo/options.h"
#include "play/scenario.h"

namespace koreal::demo {

// The options as the command line read and checked them; `play` is the run of the form's
// script they make. The exit status: that of the form's script as `koreal play` gives it, or 2
// when there is no display or what the demo had to write at its end could not be written.
int RunDemo(const DemoOptions& options, PlayOptions play, const char* program);

}  // namespace koreal::demo
