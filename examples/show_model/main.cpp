// koreal-show-model [--host-version 1|2|3|0x0100|0x0200|0x0300] [LIBRARY]
//
// Loads a control library into the host, as a host version would (default 0x0300), and prints
// every model it registered. Without LIBRARY it loads the KoRealInput module of the build.
#include <cstdlib>
#include <iostream>
#include <string>

#include "model_printer.h"
#include "vbhost/host.h"

namespace {

// Takes the short form by shifting the digit into the high byte, so "2" gives 0x0200; anything
// else is read as a number. On false, *version may already be overwritten.
bool ParseVersion(const std::string& text, USHORT* version) {
  if (text == "1" || text == "2" || text == "3") {
    *version = static_cast<USHORT>((text[0] - '0') << 8);
    return true;
  }
  char* end = nullptr;
  // Base 0 lets the prefix choose the radix, so "512" is accepted as well as "0x0200".
  unsigned long v = std::strtoul(text.c_str(), &end, 0);
  if (end == text.c_str() || *end != '\0') return false;
  *version = static_cast<USHORT>(v);
  // Compares the unnarrowed value: 0x10300 would become 0x0300 as a USHORT, but is refused here.
  return v == kHostVersion1 || v == kHostVersion2 || v == kHostVersion3;
}

int Usage() {
  std::cerr << "usage: koreal-show-model [--host-version 1|2|3|0x0100|0x0200|0x0300] [LIBRARY]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = KOREAL_DEFAULT_MODULE;
  USHORT version = kHostVersion3;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // As the last argument, the option has no value and falls through to the usage branch.
    if (arg == "--host-version" && i + 1 < argc) {
      if (!ParseVersion(argv[++i], &version)) return Usage();
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      // A later path replaces an earlier one.
      path = arg;
    }
  }
  vbhost::Host host;
  host.SetVersion(version);
  std::string error;
  HINSTANCE library = host.LoadControlLibrary(path, &error);
  if (library == 0) {
    std::cerr << "koreal-show-model: cannot load " << path << ": " << error << "\n";
    return 1;
  }
  std::vector<const vbhost::ModelView*> models = host.ModelsOf(library);
  if (models.empty()) {
    std::cerr << "koreal-show-model: " << path << " registered no model\n";
    return 1;
  }
  // The literal "0x0" supplies the leading zero, as 0x0300 prints as 300 in hex; std::dec then
  // resets the stream for later numbers.
  std::cout << "Library " << path << " under host version 0x0" << std::hex << version << std::dec
            << "\n";
  for (const vbhost::ModelView* m : models) PrintModel(std::cout, *m);
  return 0;
}
