#include "demo/main.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "demo/design_run.h"
#include "demo/locales.h"
#include "demo/options.h"
#include "demo/panels.h"
#include "demo/recorder.h"
#include "demo/source.h"
#include "demo/tools.h"
#include "demo/window.h"
#include "design/design_view.h"
#include "design/session.h"
#include "files/install_layout.h"
#include "play/scenario.h"
#include "vbhost/form_file.h"

namespace koreal::demo {
namespace {

// The real-world locales the switch offers beside the hand-made ones.
const std::vector<std::string> kRealWorld = {"de-DE", "de-CH", "fr-FR", "en-GB", "ja-JP"};

void OnStateSignal(int) {
  DemoSource::RequestState();
}

bool ReadFile(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

// The switch starts at the locale the demo was started with: the defaults, or --locale's,
// or none of its entries when a WIN.INI of the user's set it.
size_t StartingLocale(const DemoOptions& o, std::vector<DemoLocale>* locales) {
  if (!o.locale.empty()) {
    const std::string label = o.locale + " (from ICU)";
    for (size_t i = 0; i < locales->size(); ++i) {
      if ((*locales)[i].label == label) return i;
    }
    if (std::optional<DemoLocale> named = RealWorldLocale(o.locale)) {
      locales->push_back(std::move(*named));
      return locales->size() - 1;
    }
  }
  return o.winIni.empty() ? 0 : locales->size();
}

// The command that plays the first example in a terminal, as the user can type it.
std::string PlayCommand(const char* program) {
  return std::string(program) + " play " + (ExamplesFolder() / "first.lua").string();
}

// The program behind the designer's window while it designs a form file: none. The form's own
// code runs only when the form runs.
constexpr const char* kEmptyProgram = "/dev/null";

// A form file the designer opens: its description, or none for a file that does not exist yet;
// false (said on standard error) for one that cannot be read or is no form file, so that the
// designer opens nothing rather than half a form.
bool ReadDesignedForm(const std::string& path, std::optional<vbhost::FormDescription>* out) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    out->reset();
    return true;
  }
  std::string text;
  std::string why;
  if (!vbhost::ReadFileWhole(path, &text, &why)) {
    std::fprintf(stderr, "koreal demo: %s: %s\n", path.c_str(), why.c_str());
    return false;
  }
  vbhost::FormFileError error;
  *out = vbhost::ParseFormText(text, path, &error);
  if (!*out) std::fprintf(stderr, "koreal demo: %s\n", error.Text().c_str());
  return out->has_value();
}

// The control library the designer's toolbox offers from the start: the one beside the program.
std::string DesignerLibrary() {
  return (ModuleFolder() / "koinrel.vbx").string();
}

int Run(const DemoOptions& o, PlayOptions play, const char* program) {
  // Before the window exists, so that whoever sees the window may ask for the state.
  std::signal(SIGUSR1, OnStateSignal);
  std::string reason;
  if (!DemoWindow::OpenDisplay(&reason)) {
    std::fprintf(stderr,
                 "koreal demo: no display to open its window on (%s); `%s` runs a form in the "
                 "terminal instead\n",
                 reason.c_str(), PlayCommand(program).c_str());
    return kScriptFailed;
  }
  const std::string form =
      o.script.empty() ? (ExamplesFolder() / "demo_form.frm").string() : o.script;
  // The designer opens a form file itself, without running its code; a missing one is a new
  // form that saves there. The program behind the window is then empty until the form runs.
  const bool designFile = o.design && IsFormFile(form);
  std::optional<vbhost::FormDescription> designed;
  if (designFile && !ReadDesignedForm(form, &designed)) return kScriptFailed;
  const std::string script = designFile ? std::string(kEmptyProgram) : form;
  std::string scriptText;
  if (!ReadFile(script, &scriptText)) {
    std::fprintf(stderr, "koreal demo: cannot read the script %s\n", script.c_str());
    return kScriptFailed;
  }
  // A recording carries a form file's text, so that it plays without the file.
  if (IsFormFile(script)) scriptText = FormFileScript(script, scriptText);
  DemoWindow window;
  std::string error;
  const std::string title = "koreal demo: " + std::filesystem::path(form).filename().string();
  if (!window.Create(title, &error)) {
    std::fprintf(stderr, "koreal demo: cannot open its window: %s\n", error.c_str());
    return kScriptFailed;
  }
  DemoSource source(window, SourceSettings{o.design, o.zoom, o.record, o.state, o.screenshot});
  play.script = script;
  play.window = &source;
  Scenario scenario(play);
  if (o.design) scenario.host().SetMode(vbhost::Mode::Design);

  Recorder recorder;
  Recorder* rec = o.record.empty() ? nullptr : &recorder;
  std::vector<DemoLocale> locales = DemoLocales(kRealWorld);
  PanelModel model;
  model.locale = StartingLocale(o, &locales);
  ToolWindow tools(scenario.host(), scenario.events(), model, std::move(locales), rec);
  if (!tools.Create()) {
    std::fprintf(stderr, "koreal demo: cannot make its tool window\n");
    return kScriptFailed;
  }
  DesignView design(scenario.host(), model, tools);
  ToolPanels panels(scenario, model, tools, o.design ? &design : nullptr);
  // Opened once everything that could refuse the start has agreed, so that a refused start
  // leaves a file of that name as it was.
  std::ofstream recording;
  if (!o.record.empty()) {
    recording.open(o.record, std::ios::binary | std::ios::trunc);
    if (!recording) {
      std::fprintf(stderr, "koreal demo: cannot write the recording %s\n", o.record.c_str());
      return kScriptFailed;
    }
  }
  source.Attach(scenario, tools, panels, model, design, rec, rec != nullptr ? &recording : nullptr);
  DesignSession designer(scenario.host(), tools, design, model);
  if (o.design) {
    designer.OfferLibraries({DesignerLibrary()});
    if (designFile) designer.OpenFile(form, std::move(designed));
    designer.UseRunner(
        [&scenario](const vbhost::FormDescription& d, const std::string& file) {
          return RunDesignedForm(scenario, d, file);
        },
        [&scenario](const std::string& className) { LoadModel(scenario.host(), className); });
    panels.ShowDesigner(&designer);
    source.AttachDesigner(&designer);
  }
  source.OnScriptStart([&] {
    if (rec != nullptr) rec->Begin(script, scriptText, o.design, IntlNow());
  });
  int status = scenario.Run();
  // What the demo writes at its end was checked at the start; a write that fails now (a full
  // disk) is said, and the status does not call the run a success.
  if (!source.Finish() && status < kScriptFailed) status = kScriptFailed;
  tools.Destroy();
  return status;
}

}  // namespace

int RunDemo(const DemoOptions& options, PlayOptions play, const char* program) {
  // The window, its renderer and everything made with them are gone by the time Run returns.
  // SDL_Quit is left out: it would unload the X libraries SDL opened itself, and what those
  // keep for the process' life would then look to the leak checker like memory nobody holds.
  return Run(options, std::move(play), program);
}

}  // namespace koreal::demo
