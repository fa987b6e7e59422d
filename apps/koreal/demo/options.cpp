/*
 * Declares the demo's command-line options to CLI11 and checks them in two separate stages.
 * Parsing fills the members of DemoOptionReader, and Take() then checks the values and hands over
 * a finished DemoOptions. CheckDemoFiles is the second stage, which looks at the files and the
 * locale those options name. ParseDemoOptions runs the first stage alone, on a parser of its own.
 */
#include "demo/options.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "cli/option_checks.h"
#include "files/output_file.h"

namespace koreal::demo {

// CLI11 keeps references to read_, zoom_ and hostVersion_ and writes to them during the parse, so
// this object must stay alive and in place until the parse is over.
DemoOptionReader::DemoOptionReader(CLI::App* demo) : app_(demo) {
  demo->allow_extras();  // named by Take()
  demo->add_option("SCRIPT", read_.script,
                   "the form's script or form file (default: the demo form among the examples)")
      ->type_name("SCRIPT.lua|FORM.frm");
  // Bound as text rather than as an int, so that Take() does the number check itself and can quote
  // what was typed in its message.
  demo->add_option("--zoom", zoom_, "a whole zoom, 1 to 3 (default: the largest that fits)")
      ->type_name("N");
  demo->add_flag("--design", read_.design, "open the form in the host's design mode");
  demo->add_option("--record", read_.record, "write the session as a scenario that plays back")
      ->type_name("FILE.lua");
  demo->add_option("--locale", read_.locale, "start in this locale's [intl] values (fr-FR)")
      ->type_name("NAME");
  demo->add_option("--win-ini", read_.winIni, "start from this WIN.INI")->type_name("FILE");
  demo->add_option("--state", read_.state,
                   "write the form's state as JSON at the end and at SIGUSR1 (-: stdout)")
      ->type_name("FILE");
  demo->add_option("--screenshot", read_.screenshot, "save the window's picture as it ends")
      ->type_name("FILE.png");
  demo->add_option("--host-version", hostVersion_,
                   "load control libraries as this host version does (default 3)")
      ->type_name("1|2|3");
  demo->add_flag("--trace", read_.trace, "print every event and message on standard error");
}

bool DemoOptionReader::Take(DemoOptions* out, std::string* error) const {
  // The checks work on a copy, so a refused option leaves *out as it was.
  DemoOptions o = read_;
  if (!cli::CheckNothingLeft(*app_, "script", o.script, error)) return false;
  const std::pair<const char*, const std::string*> valued[] = {
      {"--record", &o.record},          {"--locale", &o.locale},
      {"--win-ini", &o.winIni},         {"--state", &o.state},
      {"--screenshot", &o.screenshot},  {"--zoom", &zoom_},
      {"--host-version", &hostVersion_}};
  for (const auto& [option, value] : valued) {
    if (!cli::CheckNotEmpty(*app_, option, *value, error)) return false;
  }
  // Without the option o.zoom stays 0, the mark for choosing a zoom automatically. The range
  // starts at 1, so nobody can ask for that 0 by typing it.
  if (app_->count("--zoom") != 0) {
    char* end = nullptr;
    const long zoom = std::strtol(zoom_.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "2x" leaves end at the x and is
    // refused. A number too large for a long comes back as LONG_MAX and fails the upper bound.
    if (*end != '\0' || zoom < 1 || zoom > kMaxZoom) {
      *error =
          "--zoom takes a whole factor from 1 to " + std::to_string(kMaxZoom) + ", not " + zoom_;
      return false;
    }
    o.zoom = static_cast<int>(zoom);
  }
  if (!cli::ReadHostVersion(hostVersion_, &o.hostVersion, error)) return false;
  *out = o;
  return true;
}

namespace {

// Each file the demo writes is one of its own: a second write to it at the end would replace
// the first (the recording by the state), and a recording opened over the script or the WIN.INI
// the demo reads would empty it.
bool CheckFilesApart(const DemoOptions& o, std::string* error) {
  // Unused options stay as empty paths and are skipped below. A state of "-" is emptied too, since
  // it means standard output and not a file of that name.
  const std::pair<const char*, std::string> outputs[] = {
      {"--record", o.record},
      {"--state", o.state == "-" ? std::string() : o.state},
      {"--screenshot", o.screenshot}};
  const std::pair<const char*, std::string> inputs[] = {{"the script", o.script},
                                                        {"the WIN.INI file", o.winIni}};
  for (size_t i = 0; i < std::size(outputs); ++i) {
    const auto& [option, path] = outputs[i];
    if (path.empty()) continue;
    // Starting at i + 1 compares each pair of outputs once and never an output with itself.
    for (size_t j = i + 1; j < std::size(outputs); ++j) {
      if (!outputs[j].second.empty() && SameFile(path, outputs[j].second)) {
        *error = std::string(option) + " and " + outputs[j].first + " name the same file " + path;
        return false;
      }
    }
    for (const auto& [what, input] : inputs) {
      if (!input.empty() && SameFile(path, input)) {
        *error = std::string(option) + " " + path + " is " + what + " the demo reads";
        return false;
      }
    }
  }
  return true;
}

}  // namespace

// Checks stop at the first failure, whose reason is left in *error. An empty option is not
// checked, and the comparison of the files with each other comes last, after each has passed its
// own check.
bool CheckDemoFiles(const DemoOptions& o, std::string* error) {
  // The designer opens a form file that does not exist yet as a new form, saved there.
  std::error_code ec;
  // With an error_code, exists() does not throw: a path whose status cannot be read counts as
  // absent. A new form is then checked as an output, because the input check would ask for a file
  // that is not there yet.
  const bool newForm = o.design && std::filesystem::path(o.script).extension() == ".frm" &&
                       !std::filesystem::exists(o.script, ec);
  if (newForm && !cli::CheckOutputFile("the form file", o.script, error)) return false;
  if (!newForm && !o.script.empty() && !cli::CheckInputFile("the script", o.script, error)) {
    return false;
  }
  if (!o.winIni.empty() && !cli::CheckInputFile("the WIN.INI file", o.winIni, error)) return false;
  if (!o.locale.empty() && !cli::CheckLocale(o.locale, error)) return false;
  if (!o.record.empty() && !cli::CheckOutputFile("--record", o.record, error)) return false;
  if (!o.state.empty() && o.state != "-" && !cli::CheckOutputFile("--state", o.state, error)) {
    return false;
  }
  if (!o.screenshot.empty() && !cli::CheckOutputFile("--screenshot", o.screenshot, error)) {
    return false;
  }
  return CheckFilesApart(o, error);
}

bool ParseDemoOptions(const std::vector<std::string>& args, DemoOptions* out, std::string* error) {
  CLI::App demo("the demo window", "demo");
  DemoOptionReader reader(&demo);
  // CLI11 reads the arguments from the back.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    demo.parse(reversed);
  } catch (const CLI::ParseError& e) {
    *error = e.what();
    return false;
  }
  // Take() asks the parser which options were given, so it has to come after a successful parse
  // and while the parser is still alive.
  return reader.Take(out, error);
}

}  // namespace koreal::demo
