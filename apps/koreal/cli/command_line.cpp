/*
 * Turns argv into a CommandLine and a status that tells the caller to run the command or to exit.
 * CLI11 first sorts the words into the strings and flags that the option readers bound to it. Once
 * parsing is over, each reader's Take() checks its values and fills the options. The order
 * matters: the readers must exist before the parse, and words left at the top level are reported
 * before a command's own.
 */
#include "cli/command_line.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#include "cli/option_checks.h"

namespace koreal::cli {
namespace {

constexpr const char* kProgram = "koreal";

// A time limit in seconds: a positive number, fractions allowed, up to a day.
bool ReadSeconds(const std::string& text, double* seconds) {
  char* end = nullptr;
  // strtod sets errno on overflow but does not clear it, so an older error would fail a good
  // number.
  errno = 0;
  const double v = std::strtod(text.c_str(), &end);
  // Refuses "" and "abc" (nothing read), "5s" (text left over), "1e999" (errno set), and "inf" and
  // "nan", which strtod accepts without an error.
  if (end == text.c_str() || *end != '\0' || errno != 0 || !std::isfinite(v)) return false;
  if (!(v > 0.0 && v <= kLongestTimeLimit)) return false;
  *seconds = v;
  return true;
}

// `koreal play`'s options on its command, checked by Take() once the line is read.
class PlayOptionReader {
 public:
  // CLI11 keeps references to read_, timeout_ and hostVersion_ and writes them during the parse,
  // so this object must stay in place until then.
  explicit PlayOptionReader(CLI::App* play) : app_(play) {
    play->allow_extras();  // named by Take()
    play->add_option("FILE", read_.script, "the scenario: a Lua script, or a form file to load")
        ->required()
        ->type_name("FILE.lua|FORM.frm");
    play->add_option("--win-ini", read_.winIni, "start the scenario's WIN.INI from this file")
        ->type_name("FILE");
    play->add_option("--locale", read_.locale,
                     "set the [intl] values of its WIN.INI from this locale (fr-FR)")
        ->type_name("NAME");
    play->add_option("--shots", read_.shotsDir,
                     "where screenshot() writes (default: a temporary folder it names)")
        ->type_name("DIR");
    // Read as text, so that ReadSeconds() sets the rules and the error can quote what was typed.
    play->add_option("--timeout", timeout_, "end the run after this long (default 300)")
        ->type_name("SECONDS");
    play->add_option("--host-version", hostVersion_,
                     "load control libraries as this host version does (default 3)")
        ->type_name("1|2|3");
    play->add_flag("--trace", read_.trace, "print every event and message on standard error");
    play->add_flag("--quiet", read_.quiet, "print no summary of the checks at the end");
  }

  // Works on a copy and assigns *out at the end, so a failed check leaves *out as it was.
  bool Take(PlayOptions* out, std::string* error) const {
    PlayOptions o = read_;
    if (!CheckNothingLeft(*app_, "scenario", o.script, error)) return false;
    const std::pair<const char*, const std::string*> valued[] = {{"--win-ini", &o.winIni},
                                                                 {"--locale", &o.locale},
                                                                 {"--shots", &o.shotsDir},
                                                                 {"--timeout", &timeout_},
                                                                 {"--host-version", &hostVersion_}};
    // Must come before the checks below, which take an empty string as an option not given:
    // `--locale=` would otherwise pass unnoticed.
    for (const auto& [option, value] : valued) {
      if (!CheckNotEmpty(*app_, option, *value, error)) return false;
    }
    // Without the count, a missing --timeout would reach ReadSeconds() as "" and fail; this way
    // o.timeLimit keeps its default.
    if (app_->count("--timeout") != 0 && !ReadSeconds(timeout_, &o.timeLimit)) {
      char limit[32];
      std::snprintf(limit, sizeof limit, "%.0f", kLongestTimeLimit);
      *error =
          "--timeout takes seconds above 0 and up to " + std::string(limit) + ", not " + timeout_;
      return false;
    }
    if (!ReadHostVersion(hostVersion_, &o.hostVersion, error)) return false;
    if (!CheckInputFile("the script", o.script, error)) return false;
    if (!o.winIni.empty() && !CheckInputFile("the WIN.INI file", o.winIni, error)) return false;
    if (!o.locale.empty() && !CheckLocale(o.locale, error)) return false;
    if (!o.shotsDir.empty() && !CheckOutputFolder("--shots", o.shotsDir, error)) return false;
    *out = o;
    return true;
  }

 private:
  CLI::App* app_;
  PlayOptions read_;
  std::string timeout_;
  std::string hostVersion_;
};

// The demo's options as the window opens them: the same run of a scenario, on the window.
PlayOptions PlayOptionsOfDemo(const demo::DemoOptions& d) {
  // Fields not copied here, such as timeLimit, shotsDir and quiet, keep the defaults of
  // PlayOptions.
  PlayOptions p;
  p.script = d.script;
  p.winIni = d.winIni;
  p.locale = d.locale;
  p.trace = d.trace;
  p.hostVersion = d.hostVersion;
  p.command = "koreal demo";
  return p;
}

// Whether a "--" follows the command's word, after which every word is a positional one.
bool MarkAfterCommand(int argc, const char* const* argv) {
  // Starts at 2 to pass over the program's name and the command's word.
  for (int i = 2; i < argc; ++i) {
    if (argv[i] == std::string("--")) return true;
  }
  return false;
}

std::string Version() {
  return std::string(kProgram) + " " + KOREAL_VERSION;
}

}  // namespace

// Use *line only on kRunIt: its command is set before the values are checked, so a failed call can
// leave it partly filled.
int ReadCommandLine(int argc, const char* const* argv, CommandLine* line, std::ostream& out,
                    std::ostream& err) {
  CLI::App app(
      "Runs scenarios of the KoRealInput amount box in its 16-bit Windows host (play), or\n"
      "opens a form of it in a window (demo).",
      kProgram);
  app.set_version_flag("--version", Version(), "print the program's version and end");
  app.set_help_flag("-h,--help", "print this help and end");
  app.require_subcommand(0, 1);
  app.allow_extras();  // a word before the command is named below, as the program's own
  CLI::App* play = app.add_subcommand("play", "run a scenario in the terminal");
  play->footer(
      "Exit status: 0 when every check held, 1 when one failed, 2 when the script failed\n"
      "(an error, a general protection fault, the time limit) or the command line is wrong.");
  CLI::App* demo = app.add_subcommand("demo", "open a form in a window, to type into and watch");
  for (CLI::App* command : {play, demo})
    command->set_help_flag("-h,--help", "print this help and end");
  app.footer("`koreal COMMAND --help` lists the options of a command.");
  PlayOptionReader playReader(play);
  demo::DemoOptionReader demoReader(demo);

  // A null `where` stands for the program itself: "koreal: ..." instead of "koreal play: ...".
  // Returns the status so that a caller can report and leave in one statement.
  auto fail = [&](const CLI::App* where, const std::string& message) {
    err << kProgram << (where != nullptr ? " " + where->get_name() : "") << ": " << message << "\n"
        << "`" << kProgram << (where != nullptr ? " " + where->get_name() : "")
        << " --help` lists the options.\n";
    return kBadCommandLine;
  };
  // A first word that is no command and no option is named as the command it is not.
  if (argc >= 2 && argv[1][0] != '-' && argv[1] != std::string("play") &&
      argv[1] != std::string("demo")) {
    // Has to precede the parse: since the app allows extras, `koreal a.lua` would otherwise end up
    // below as an unknown option.
    return fail(nullptr,
                std::string("no command ") + argv[1] + " (the commands are play and demo)");
  }
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {
    // CLI11 throws for --help and --version too. Success derives from ParseError, so this handler
    // must stay first or help would be reported as an error.
    return app.exit(e, out, err);
  } catch (const CLI::ParseError& e) {
    // Holds the commands met before the error: `koreal play` without its FILE is reported as
    // "koreal play: ...".
    const std::vector<CLI::App*> met = app.get_subcommands();
    return fail(met.empty() ? nullptr : met.back(), e.what());
  }
  std::string error;
  // false leaves out the words that the commands kept; Take() reports those.
  const std::vector<std::string> left = app.remaining(false);
  if (!left.empty()) {
    // A word past the command's "--" that its one positional had no room for comes back here.
    for (const auto& [command, positional, what] :
         {std::tuple(play, "FILE", "scenario"), std::tuple(demo, "SCRIPT", "script")}) {
      if (command->parsed() && MarkAfterCommand(argc, argv)) {
        // With a.lua taken and b.lua left: "one scenario at a time, not a.lua and b.lua". The
        // names in the tuples must match the registered positionals, as get_option() throws on an
        // unknown one.
        return fail(command, std::string("one ") + what + " at a time, not " +
                                 command->get_option(positional)->as<std::string>() + " and " +
                                 left.front());
      }
    }
    // Reached by `koreal --trace play a.lua`, where the option stands before its command.
    return fail(nullptr,
                "unknown option " + left.front() + " (the options of a command follow it)");
  }
  if (play->parsed()) {
    line->command = Command::Play;
    if (!playReader.Take(&line->play, &error)) return fail(play, error);
    return kRunIt;
  }
  if (demo->parsed()) {
    line->command = Command::Demo;
    // The files are looked at only after Take() has succeeded, as line->demo is not filled before
    // that.
    if (!demoReader.Take(&line->demo, &error) || !demo::CheckDemoFiles(line->demo, &error)) {
      return fail(demo, error);
    }
    line->play = PlayOptionsOfDemo(line->demo);
    return kRunIt;
  }
  // Reached by a bare `koreal`, which require_subcommand(0, 1) lets through the parse.
  return fail(nullptr, "a command is needed: play or demo");
}

}  // namespace koreal::cli
