// Where the program's own files are, found from the program's location: the build tree and an
// installed tree lay them out alike (bin/, lib/koreal/, share/koreal/), so either works wherever
// it was copied or installed, and no path of the machine that built it is kept.
#pragma once

#include <filesystem>

namespace koreal {

// The folder the running program is in; empty when the system does not say.
std::filesystem::path ProgramFolder();
// The platform's libraries and the control modules: ../lib/koreal.
std::filesystem::path ModuleFolder();
// The default form and the examples: ../share/koreal/examples.
std::filesystem::path ExamplesFolder();

}  // namespace koreal
