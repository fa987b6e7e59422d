// `koreal demo`: the form in a window of its own, for a person to type into and look at.
#pragma once

namespace koreal::demo {

// argv[1] is "demo". The exit status: that of the form's script as `koreal play` gives it, or
// 2 when there is no display or the arguments are wrong.
int RunDemo(int argc, char** argv);

}  // namespace koreal::demo
