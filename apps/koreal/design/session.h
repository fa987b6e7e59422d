// The designer at work in the demo's window: the form being designed with its model and its
// file, the toolbox and the hands on the form, tied to the design view's property list and to
// the tool window, through which every change goes as an action done when a message loop
// dispatches it. Points come in the emulated screen's pixels; the form model works in the
// form's client pixels. While a drag goes on, the selection's mark follows the outline of what
// the release will make. A run (F5) replaces the design-time controls by run-time ones made
// from the form's description, with its code; its end brings the design-time form back.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "demo/tools.h"
#include "design/design_view.h"
#include "design/designer.h"
#include "design/form_model.h"
#include "design/toolbox.h"
#include "vbhost/form_file.h"
#include "vbhost/host.h"

namespace koreal::demo {

class DesignSession {
 public:
  // Makes the form of a description run, in run mode: its form and controls, the globals of
  // their names, its code. The error's text when it cannot.
  using Runner = std::function<std::optional<std::string>(const vbhost::FormDescription& d,
                                                          const std::string& file)>;
  // Makes a class's model known from the libraries beside the program.
  using ModelLoader = std::function<void(const std::string& className)>;

  DesignSession(vbhost::Host& host, ToolWindow& tools, DesignView& view, PanelModel& model);
  ~DesignSession();
  DesignSession(const DesignSession&) = delete;
  DesignSession& operator=(const DesignSession&) = delete;

  // The control libraries the toolbox offers beside those of the form's controls, by path;
  // loaded when the session starts.
  void OfferLibraries(std::vector<std::string> paths) { libraryPaths_ = std::move(paths); }
  // The form file the designer opens and saves to, and its description as read; none for a
  // file that does not exist yet, which starts as an empty form.
  void OpenFile(std::string path, std::optional<vbhost::FormDescription> read) {
    path_ = std::move(path);
    read_ = std::move(read);
  }
  void UseRunner(Runner run, ModelLoader load) {
    runner_ = std::move(run);
    loader_ = std::move(load);
  }
  // Takes up the form to design: the file's, or the host's first form (a script's), or a new
  // empty one. No control keeps the focus: at design time typed keys are the designer's. False
  // with the reason when the file's form cannot be made; nothing of it is left then.
  bool Start(std::string* error);
  bool started() const { return form_.has_value(); }
  bool running() const { return running_; }

  FormModel& form() { return *form_; }
  const FormModel& form() const { return *form_; }
  Designer& designer() { return *designer_; }
  const Designer& designer() const { return *designer_; }
  Toolbox& toolbox() { return toolbox_; }
  const Toolbox& toolbox() const { return toolbox_; }
  const std::string& file() const { return path_; }

  // The left button on the form, in the emulated screen's pixels.
  void Press(POINT screen);
  void Drag(POINT screen);
  void Release(POINT screen);
  // Another button on a control selects it, as the host's design mode does, before the
  // control hears of the button.
  void SelectAt(POINT screen);
  void Key(DesignKey key, bool shift);
  void ChooseTool(size_t index);
  // The form's own property, as the property list enters it (UTF-8).
  void EnterFormProperty(const std::string& property, const std::string& utf8);

  // Ctrl+S: the form written to its file whole; posted, or done now (at the end, where no
  // loop dispatches any more). False with the reason when there is no file or it failed.
  void PostSave();
  bool SaveNow(std::string* why);
  // The unsaved changes written beside the file (FILE~), when the program is told to end;
  // the backup's path, empty when there was nothing to keep or nowhere to keep it.
  std::string KeepUnsaved(std::string* why);
  bool Dirty() const { return started() && form_->Dirty(); }

  // F5 and Shift+F5 (or the Stop button): posted.
  void PostRun();
  void PostStop();
  // The run's end now: its program closed its last form, or the window closes.
  void StopNow() { Stop(); }

  // Where the selection's handles go, in the emulated screen's pixels: around the outline of a
  // drag, or the selected control, or none (the form selected, or a run).
  std::optional<RECT> Mark() const;
  // The form's client area in the emulated screen's pixels.
  RECT FormArea() const;
  // What the last change came to, for the panels' status line; empty when nothing went wrong.
  const std::string& problem() const { return designer_->problem(); }

 private:
  POINT OnForm(POINT screen) const;
  void OnSelect(const std::string& name);
  void Changed();
  void TakeFocusAway();
  bool Open(std::string* error);
  void Run();
  void Stop();

  vbhost::Host& host_;
  ToolWindow& tools_;
  DesignView& view_;
  PanelModel& model_;
  Toolbox toolbox_;
  std::optional<FormModel> form_;
  std::optional<Designer> designer_;
  std::vector<std::string> libraryPaths_;
  std::string path_;
  std::optional<vbhost::FormDescription> read_;
  Runner runner_;
  ModelLoader loader_;
  bool running_ = false;
  DesignedForm designTime_;  // the form as it stood when the run began
};

}  // namespace koreal::demo
