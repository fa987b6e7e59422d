// koreal: `koreal play FILE.lua [--win-ini FILE] [--locale NAME] [--trace] [--shots DIR]
// [--timeout SECONDS]` runs a scenario; `koreal demo [SCRIPT.lua] ...` opens the form in a
// window.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "demo/main.h"
#include "play/scenario.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: koreal play FILE.lua [--win-ini FILE] [--locale NAME] [--trace] "
               "[--shots DIR] [--timeout SECONDS]\n"
               "       koreal demo [SCRIPT.lua] [--zoom N] [--design] [--record FILE.lua] ...\n");
  return koreal::kScriptFailed;
}

// A time limit in seconds: a positive number, fractions allowed, up to a day.
bool ReadSeconds(const char* text, double* seconds) {
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(text, &end);
  if (end == text || *end != '\0' || errno != 0 || !std::isfinite(v)) return false;
  if (!(v > 0.0 && v <= koreal::kLongestTimeLimit)) return false;
  *seconds = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strcmp(argv[1], "demo") == 0) return koreal::demo::RunDemo(argc, argv);
  if (argc < 3 || std::strcmp(argv[1], "play") != 0) return Usage();
  koreal::PlayOptions options;
  options.script = argv[2];
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    const bool takesValue =
        arg == "--win-ini" || arg == "--locale" || arg == "--shots" || arg == "--timeout";
    if (arg == "--trace") {
      options.trace = true;
    } else if (takesValue && i + 1 == argc) {
      std::fprintf(stderr, "koreal play: %s needs a value\n", arg.c_str());
      return Usage();
    } else if (takesValue && argv[i + 1][0] == '\0') {
      // An empty name would quietly mean "none" or the current folder.
      std::fprintf(stderr, "koreal play: %s needs a value, not an empty one\n", arg.c_str());
      return Usage();
    } else if (arg == "--win-ini") {
      options.winIni = argv[++i];
    } else if (arg == "--locale") {
      options.locale = argv[++i];
    } else if (arg == "--shots") {
      options.shotsDir = argv[++i];
    } else if (arg == "--timeout") {
      if (!ReadSeconds(argv[++i], &options.timeLimit)) {
        std::fprintf(stderr,
                     "koreal play: --timeout takes seconds above 0 and up to %.0f, not %s\n",
                     koreal::kLongestTimeLimit, argv[i]);
        return Usage();
      }
    } else {
      std::fprintf(stderr, "koreal play: unknown option %s\n", arg.c_str());
      return Usage();
    }
  }
  koreal::Scenario scenario(options);
  return scenario.Run();
}
