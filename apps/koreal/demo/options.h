// `koreal demo [SCRIPT.lua] [OPTIONS]`: the options, read through the command line's parser
// (cli/command_line.cpp) and checked before anything runs.
#pragma once

#include <CLI/CLI.hpp>

#include <string>
#include <vector>

#include "win16/types.h"

namespace koreal::demo {

// The largest zoom: a 1990s form at three times its size fills today's screens.
constexpr int kMaxZoom = 3;

struct DemoOptions {
  std::string script;  // empty: the default form among the installed examples
  int zoom = 0;        // 0: the largest that fits the display, up to 3
  bool design = false;
  std::string record;
  std::string locale;
  std::string winIni;
  std::string state;  // "-": one line on standard output for each state
  std::string screenshot;
  bool trace = false;
  USHORT hostVersion = 0;  // 0: the host's own default
};

// The demo's options on its command; Take() checks what was read once the line is parsed.
class DemoOptionReader {
 public:
  explicit DemoOptionReader(CLI::App* demo);
  // The options read, each value checked (ranges, empty values); false with the reason, which
  // names the option and its value.
  bool Take(DemoOptions* out, std::string* error) const;

 private:
  CLI::App* app_;
  DemoOptions read_;
  std::string zoom_;
  std::string hostVersion_;
};

// The files the options name and the locale: the script and the WIN.INI there to be read, each
// output file writable, the locale known; false with the reason.
bool CheckDemoFiles(const DemoOptions& o, std::string* error);

// The arguments after "demo" read alone, as the command line reads them; false with the reason.
bool ParseDemoOptions(const std::vector<std::string>& args, DemoOptions* out, std::string* error);

}  // namespace koreal::demo
