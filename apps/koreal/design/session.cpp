/*
 * Joins the form model, the designer and the toolbox to the tool window and the panels, and
 * switches the form between design and run. Mouse and key input is ignored until Start has taken
 * up a form, and again while running_ is set. Press and Drag reach the designer at once, while the
 * release, keys, saves and runs are posted to the tool window as closures. Run and Stop hand the
 * form over through designTime_, a description taken before the design-time form is destroyed.
 */
#include "design/session.h"

#include "locale/ansi_text.h"
#include "win16/input.h"
#include "win16/user.h"

namespace koreal::demo {

DesignSession::DesignSession(vbhost::Host& host, ToolWindow& tools, DesignView& view,
                             PanelModel& model)
    : host_(host), tools_(tools), view_(view), model_(model) {}

DesignSession::~DesignSession() {
  // The two callbacks given in Start capture this session, so empty ones replace them before it
  // goes.
  tools_.AssignThrough({}, {});
}

// The form of the file, made as the host loads a saved form; or the script's first form; or a
// new one.
bool DesignSession::Open(std::string* error) {
  if (read_) {
    // Runs before BuildForm, so a class's model can be known by the time its control is made. It
    // is called once per control, not per class: two controls of one class mean two calls.
    if (loader_) {
      for (const vbhost::ControlDescription& c : read_->controls) loader_(c.className);
    }
    vbhost::FormFileError failure;
    std::optional<vbhost::LoadedForm> loaded = vbhost::BuildForm(host_, *read_, path_, &failure);
    if (!loaded) {
      *error = failure.Text();
      return false;
    }
    form_.emplace(host_, loaded->form);
    // A new model starts with the name Form1 and no code; without this the next save would write
    // those instead of what was read.
    form_->Adopt(read_->name, read_->code);
    return true;
  }
  const std::vector<HWND> forms = host_.Forms();
  const HWND form = forms.empty() ? host_.CreateForm("Form1", 320, 200) : forms.front();
  if (form == 0) {
    *error = "the form could not be made";
    return false;
  }
  form_.emplace(host_, form);
  return true;
}

bool DesignSession::Start(std::string* error) {
  for (const std::string& path : libraryPaths_) {
    std::string why;
    // A library that fails does not stop the start. Its reason goes to the status line, where a
    // later failure replaces it.
    if (host_.LoadControlLibrary(path, &why) == 0) model_.status = why;
  }
  if (!Open(error)) return false;
  designer_.emplace(*form_, toolbox_);
  designer_->OnSelect([this](const std::string& name) { OnSelect(name); });
  designer_->OnChange([this] { Changed(); });
  // Comes after the libraries and the form's own models are loaded, since it builds from what the
  // host has by then.
  toolbox_.Build(host_);
  // The property list's assignments and colour picks become changes of the form, undone as
  // the others are.
  tools_.AssignThrough(
      [this](HCTL hctl, USHORT index, const vbhost::Value& value) {
        const ERR err = form_->Assign(host_.ControlName(hctl), index, value);
        Changed();
        return err;
      },
      [this](HCTL hctl, const std::string& property, ULONG colour) {
        const vbhost::ColorPick pick = form_->PickColour(host_.ControlName(hctl), property, colour);
        Changed();
        return pick;
      });
  model_.formSelected = true;
  TakeFocusAway();
  return true;
}

void DesignSession::TakeFocusAway() {
  if (GetFocus() != 0) SetFocus(0);
}

POINT DesignSession::OnForm(POINT screen) const {
  ScreenToClient(form_->form(), &screen);
  return screen;
}

void DesignSession::OnSelect(const std::string& name) {
  // An empty name and a name that Find answers with 0 end alike: no window is selected in the view
  // and the panel shows the form.
  const HCTL hctl = name.empty() ? 0 : form_->Find(name);
  view_.Select(hctl != 0 ? host_.ControlHwnd(hctl) : 0);
  model_.formSelected = hctl == 0;
}

void DesignSession::Changed() {
  model_.status = designer_->problem();
  TakeFocusAway();
}

void DesignSession::Press(POINT screen) {
  if (!started() || running_) return;
  const POINT p = OnForm(screen);
  designer_->Press(p.x, p.y);
}

void DesignSession::Drag(POINT screen) {
  if (!started() || running_) return;
  const POINT p = OnForm(screen);
  designer_->Drag(p.x, p.y);
}

void DesignSession::Release(POINT screen) {
  if (!started() || running_) return;
  const POINT p = OnForm(screen);
  tools_.Post(Edit{[this, p] {
    // Tested again because a posted run may have begun between the posting and this call.
    if (!running_) designer_->Release(p.x, p.y);
  }});
}

void DesignSession::SelectAt(POINT screen) {
  if (!started() || running_) return;
  const POINT p = OnForm(screen);
  const std::string under = form_->ControlAt(p.x, p.y);
  // A point over the bare form gives an empty name, which selects the form itself; a control
  // already selected is not selected again.
  if (under != designer_->selected()) designer_->Select(under);
}

void DesignSession::Key(DesignKey key, bool shift) {
  if (!started() || running_) return;
  tools_.Post(Edit{[this, key, shift] {
    if (running_) return;
    designer_->Key(key, shift);
    model_.status = designer_->problem();
  }});
}

void DesignSession::ChooseTool(size_t index) {
  if (!started() || running_ || designer_->dragging()) return;
  toolbox_.Choose(index);
}

void DesignSession::EnterFormProperty(const std::string& property, const std::string& utf8) {
  if (!started() || running_) return;
  tools_.Post(Edit{[this, property, utf8] {
    // A size is read out of the text as the host reads a number typed for it.
    const ERR err = form_->AssignForm(property, vbhost::Value{Cp1252FromUtf8(utf8)});
    model_.status =
        err == 0 ? property + " set" : property + ": refused with " + std::to_string(err);
  }});
}

void DesignSession::PostSave() {
  if (!started()) return;
  tools_.Post(Edit{[this] {
    std::string why;
    SaveNow(&why);
    // SaveNow clears the reason on success, so an empty one means the file was written.
    model_.status = why.empty() ? "saved to " + path_ : why;
  }});
}

bool DesignSession::SaveNow(std::string* why) {
  if (!started() || running_) {
    *why = "a running form is not saved: stop it first";
    return false;
  }
  if (path_.empty()) {
    *why = "this form came from a script, not a form file: there is no file to save it to";
    return false;
  }
  if (!vbhost::SaveFormFile(host_, form_->form(), form_->name(), form_->code(), path_, why)) {
    *why = path_ + ": " + *why;
    return false;
  }
  why->clear();
  // Reached only after the write succeeded, so a failed save leaves the form dirty.
  form_->MarkSaved();
  return true;
}

std::string DesignSession::KeepUnsaved(std::string* why) {
  if (!Dirty() || path_.empty()) return "";
  // For a path of a.frm this is a.frm~. The form's own file is not touched and the form is not
  // marked saved.
  const std::string backup = path_ + "~";
  // During a run the form as it stood at the run's start is what the designer has.
  if (running_) {
    Stop();
  }
  if (!vbhost::SaveFormFile(host_, form_->form(), form_->name(), form_->code(), backup, why)) {
    return "";
  }
  return backup;
}

void DesignSession::PostRun() {
  if (!started() || running_ || !runner_) return;
  tools_.Post(Edit{[this] { Run(); }});
}

void DesignSession::PostStop() {
  if (!running_) return;
  tools_.Post(Edit{[this] { Stop(); }});
}

// The design-time controls give way to run-time ones made from the form's description, as the
// host runs a program: the description is the file's, made of the form as it stands.
void DesignSession::Run() {
  if (running_) return;
  std::string why;
  // Made before anything is destroyed, so a form that cannot be described stays in design as it
  // was.
  std::optional<vbhost::FormDescription> d =
      vbhost::DescribeForm(host_, form_->form(), form_->name(), form_->code(), &why);
  if (!d) {
    model_.status = "the form cannot run: " + why;
    return;
  }
  // The order matters: the description is read while the controls exist, and the selection is
  // dropped before its window goes.
  designTime_ = form_->Describe();
  designer_->Select("");
  host_.DestroyForm(form_->form());
  host_.SetMode(vbhost::Mode::Run);
  // Set before the runner is called, because Stop returns at once without it and a failed run
  // could not be undone.
  running_ = true;
  model_.status = "running; Shift+F5 or Stop ends the run";
  if (std::optional<std::string> failed = runner_(*d, path_.empty() ? "form" : path_)) {
    Stop();
    // Written after Stop, which would otherwise replace it with its own message.
    model_.status = "the form did not run: " + *failed;
  }
}

// Every form of the run goes, with its controls; the design-time form comes back as it was.
void DesignSession::Stop() {
  if (!running_) return;
  for (HWND form : host_.Forms()) host_.DestroyForm(form);
  host_.SetMode(vbhost::Mode::Design);
  running_ = false;
  const HWND form = host_.CreateForm(designTime_.caption, static_cast<SHORT>(designTime_.width),
                                     static_cast<SHORT>(designTime_.height));
  std::string why;
  // The same model object moves to the new window, which keeps its undo steps and its dirty state
  // across the run.
  if (!form_->Reopen(form, designTime_, &why)) model_.status = "back in design: " + why;
  // Tests for a prefix, so only the message Run left is replaced; a reason just set by a failed
  // Reopen stays.
  if (model_.status.rfind("running", 0) == 0) model_.status = "back in design";
  designer_->Select("");
  TakeFocusAway();
}

std::optional<RECT> DesignSession::Mark() const {
  if (!started() || running_) return std::nullopt;
  // A drag's outline comes first, so the mark follows the mouse while the control still has its
  // old rectangle.
  std::optional<Rect> r = designer_->Outline();
  if (!r) r = form_->RectOf(designer_->selected());
  if (!r) return std::nullopt;
  POINT topLeft{static_cast<SHORT>(r->left), static_cast<SHORT>(r->top)};
  ClientToScreen(form_->form(), &topLeft);
  // Only the corner is converted and the size added after: a corner at (100, 50) with 80 by 20
  // ends at (180, 70).
  return RECT{topLeft.x, topLeft.y, static_cast<SHORT>(topLeft.x + r->width),
              static_cast<SHORT>(topLeft.y + r->height)};
}

RECT DesignSession::FormArea() const {
  if (!started() || running_) return RECT{0, 0, 0, 0};
  POINT topLeft{0, 0};
  ClientToScreen(form_->form(), &topLeft);
  return RECT{topLeft.x, topLeft.y, static_cast<SHORT>(topLeft.x + form_->Width()),
              static_cast<SHORT>(topLeft.y + form_->Height())};
}

}  // namespace koreal::demo
