#include "demo/options.h"

#include <cstdlib>

namespace koreal::demo {

bool ParseDemoOptions(const std::vector<std::string>& args, DemoOptions* out, std::string* error) {
  DemoOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--design") {
      o.design = true;
      continue;
    }
    if (arg == "--trace") {
      o.trace = true;
      continue;
    }
    const bool valued = arg == "--zoom" || arg == "--record" || arg == "--locale" ||
                        arg == "--win-ini" || arg == "--state" || arg == "--screenshot";
    if (valued && i + 1 == args.size()) {
      *error = arg + " needs a value";
      return false;
    }
    if (arg == "--zoom") {
      const std::string& value = args[++i];
      char* end = nullptr;
      const long zoom = std::strtol(value.c_str(), &end, 10);
      if (value.empty() || *end != '\0' || zoom < 1 || zoom > kMaxZoom) {
        *error =
            "--zoom takes a whole factor from 1 to " + std::to_string(kMaxZoom) + ", not " + value;
        return false;
      }
      o.zoom = static_cast<int>(zoom);
    } else if (arg == "--record") {
      o.record = args[++i];
    } else if (arg == "--locale") {
      o.locale = args[++i];
    } else if (arg == "--win-ini") {
      o.winIni = args[++i];
    } else if (arg == "--state") {
      o.state = args[++i];
    } else if (arg == "--screenshot") {
      o.screenshot = args[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      *error = "unknown option " + arg;
      return false;
    } else if (o.script.empty()) {
      o.script = arg;
    } else {
      *error = "one script at a time, not " + o.script + " and " + arg;
      return false;
    }
  }
  *out = o;
  return true;
}

}  // namespace koreal::demo
