// koreal: `koreal play FILE.lua [OPTIONS]` runs a scenario in the terminal; `koreal demo
// [SCRIPT.lua] [OPTIONS]` opens the form in a window. `koreal --help` says more.
#include <iostream>

#include "cli/command_line.h"
#include "demo/main.h"
#include "play/scenario.h"

int main(int argc, char** argv) {
  koreal::cli::CommandLine line;
  const int status = koreal::cli::ReadCommandLine(argc, argv, &line, std::cout, std::cerr);
  if (status != koreal::cli::kRunIt) return status;
  if (line.command == koreal::cli::Command::Demo) {
    return koreal::demo::RunDemo(line.demo, line.play, argv[0]);
  }
  koreal::Scenario scenario(line.play);
  return scenario.Run();
}
