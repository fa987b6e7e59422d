// `koreal demo [SCRIPT.lua] [--zoom N] [--design] [--record FILE.lua] [--locale NAME]
// [--win-ini FILE] [--state FILE] [--screenshot FILE.png] [--trace]`.
#pragma once

#include <string>
#include <vector>

namespace koreal::demo {

// The largest zoom: a 1990s form at three times its size fills today's screens.
constexpr int kMaxZoom = 3;

struct DemoOptions {
  std::string script;  // empty: the default form under examples/
  int zoom = 0;        // 0: the largest that fits the display, up to 3
  bool design = false;
  std::string record;
  std::string locale;
  std::string winIni;
  std::string state;
  std::string screenshot;
  bool trace = false;
};

constexpr const char* kDemoUsage =
    "usage: koreal demo [SCRIPT.lua] [--zoom N] [--design] [--record FILE.lua] [--locale NAME]\n"
    "                   [--win-ini FILE] [--state FILE] [--screenshot FILE.png] [--trace]\n";

// The arguments after "demo"; false with the reason for what is wrong with them.
bool ParseDemoOptions(const std::vector<std::string>& args, DemoOptions* out, std::string* error);

}  // namespace koreal::demo
