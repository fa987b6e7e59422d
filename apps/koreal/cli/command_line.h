// koreal's command line: `koreal play FILE.lua [OPTIONS]`, `koreal demo [SCRIPT.lua] [OPTIONS]`,
// `koreal --help`, `koreal --version`. Read with CLI11, which gives the commands, --help on
// standard output, --name=value and errors that name the word they met; every value and every
// file an option names is checked here, before anything runs.
#pragma once

#include <ostream>

#include "demo/options.h"
#include "play/scenario.h"

namespace koreal::cli {

enum class Command { Play, Demo };

struct CommandLine {
  Command command = Command::Play;
  PlayOptions play;
  demo::DemoOptions demo;
};

// The status a command line ends with when it does not run a command.
constexpr int kBadCommandLine = 2;
constexpr int kRunIt = -1;

// Reads the arguments into *line. kRunIt when the command is to run; otherwise the exit
// status, the help or version written to `out` (0), or the error to `err` prefixed by the
// command that met it, "koreal demo: ..." (kBadCommandLine).
int ReadCommandLine(int argc, const char* const* argv, CommandLine* line, std::ostream& out,
                    std::ostream& err);

}  // namespace koreal::cli
