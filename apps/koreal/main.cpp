// koreal: `koreal play FILE.lua [--win-ini FILE] [--locale NAME] [--trace] [--shots DIR]` runs a
// scenario.
#include <cstdio>
#include <cstring>
#include <string>

#include "scenario.h"

namespace {

int Usage() {
  std::fprintf(
      stderr,
      "usage: koreal play FILE.lua [--win-ini FILE] [--locale NAME] [--trace] [--shots DIR]\n");
  return koreal::kScriptFailed;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || std::strcmp(argv[1], "play") != 0) return Usage();
  koreal::PlayOptions options;
  options.script = argv[2];
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--trace") {
      options.trace = true;
    } else if ((arg == "--win-ini" || arg == "--locale" || arg == "--shots") && i + 1 == argc) {
      std::fprintf(stderr, "koreal play: %s needs a value\n", arg.c_str());
      return Usage();
    } else if (arg == "--win-ini") {
      options.winIni = argv[++i];
    } else if (arg == "--locale") {
      options.locale = argv[++i];
    } else if (arg == "--shots") {
      options.shotsDir = argv[++i];
    } else {
      std::fprintf(stderr, "koreal play: unknown option %s\n", arg.c_str());
      return Usage();
    }
  }
  koreal::Scenario scenario(options);
  return scenario.Run();
}
