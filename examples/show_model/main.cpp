// koreal-show-model [--host-version 1|2|3|0x0100|0x0200|0x0300] [LIBRARY]
//
// Loads a control library into the host, as a host version would (default 0x0300), and prints
// every model it registered. Without LIBRARY it loads the KoRealInput module installed with it.
#include <CLI/CLI.hpp>

#include <iostream>
#include <string>

#include "cli/option_checks.h"
#include "files/install_layout.h"
#include "model_printer.h"
#include "vbhost/host.h"

int main(int argc, char** argv) {
  CLI::App app(
      "Loads a control library into the host and prints the model it registered, with "
      "every property and event.",
      "koreal-show-model");
  app.set_version_flag("--version", std::string("koreal-show-model ") + KOREAL_VERSION,
                       "print the program's version and end");
  app.set_help_flag("-h,--help", "print this help and end");
  std::string path = (koreal::ModuleFolder() / "koinrel.vbx").string();
  std::string versionText;
  app.add_option("LIBRARY", path, "the control library (default: the KoRealInput module)")
      ->type_name("LIBRARY");
  app.add_option("--host-version", versionText, "load it as this host version does (default 3)")
      ->type_name("1|2|3");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    return app.exit(e, std::cout, std::cerr);
  } catch (const CLI::ParseError& e) {
    std::cerr << "koreal-show-model: " << e.what()
              << "\n`koreal-show-model --help` lists the "
                 "options.\n";
    return 2;
  }
  USHORT version = kHostVersion3;
  std::string error;
  if (!koreal::cli::CheckNotEmpty(app, "--host-version", versionText, &error) ||
      !koreal::cli::ReadHostVersion(versionText, &version, &error)) {
    std::cerr << "koreal-show-model: " << error << "\n";
    return 2;
  }
  vbhost::Host host;
  host.SetVersion(version);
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
  std::cout << "Library " << path << " under host version 0x0" << std::hex << version << std::dec
            << "\n";
  for (const vbhost::ModelView* m : models) PrintModel(std::cout, *m);
  return 0;
}
