#include "design/session.h"

#include <algorithm>

#include "locale/ansi_text.h"
#include "win16/input.h"
#include "win16/user.h"

namespace koreal::demo {

DesignSession::DesignSession(vbhost::Host& host, ToolWindow& tools, DesignView& view,
                             PanelModel& model)
    : host_(host), tools_(tools), view_(view), model_(model) {}

DesignSession::~DesignSession() {
  tools_.AssignThrough({}, {});
}

void DesignSession::Start() {
  const std::vector<HWND> forms = host_.Forms();
  const HWND form = forms.empty() ? host_.CreateForm("Form1", 320, 200) : forms.front();
  form_.emplace(host_, form);
  designer_.emplace(*form_, toolbox_);
  designer_->OnSelect([this](const std::string& name) { OnSelect(name); });
  designer_->OnChange([this] { Changed(); });
  for (const std::string& path : libraryPaths_) {
    std::string error;
    if (const HINSTANCE library = host_.LoadControlLibrary(path, &error)) {
      libraries_.push_back(library);
    } else {
      model_.status = error;
    }
  }
  for (HCTL hctl : host_.Controls()) {
    const vbhost::ModelView* m = host_.ControlModel(hctl);
    if (m != nullptr &&
        std::find(libraries_.begin(), libraries_.end(), m->module) == libraries_.end()) {
      libraries_.push_back(m->module);
    }
  }
  toolbox_.Build(host_, libraries_);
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
}

void DesignSession::TakeFocusAway() {
  if (GetFocus() != 0) SetFocus(0);
}

POINT DesignSession::OnForm(POINT screen) const {
  ScreenToClient(form_->form(), &screen);
  return screen;
}

void DesignSession::OnSelect(const std::string& name) {
  const HCTL hctl = name.empty() ? 0 : form_->Find(name);
  view_.Select(hctl != 0 ? host_.ControlHwnd(hctl) : 0);
  model_.formSelected = hctl == 0;
}

void DesignSession::Changed() {
  model_.status = designer_->problem();
  TakeFocusAway();
}

void DesignSession::Press(POINT screen) {
  if (!started()) return;
  const POINT p = OnForm(screen);
  designer_->Press(p.x, p.y);
}

void DesignSession::Drag(POINT screen) {
  if (!started()) return;
  const POINT p = OnForm(screen);
  designer_->Drag(p.x, p.y);
}

void DesignSession::Release(POINT screen) {
  if (!started()) return;
  const POINT p = OnForm(screen);
  tools_.Post(Edit{[this, p] { designer_->Release(p.x, p.y); }});
}

void DesignSession::SelectAt(POINT screen) {
  if (!started()) return;
  const POINT p = OnForm(screen);
  const std::string under = form_->ControlAt(p.x, p.y);
  if (under != designer_->selected()) designer_->Select(under);
}

void DesignSession::Key(DesignKey key, bool shift) {
  if (!started()) return;
  tools_.Post(Edit{[this, key, shift] {
    designer_->Key(key, shift);
    model_.status = designer_->problem();
  }});
}

void DesignSession::ChooseTool(size_t index) {
  if (!started() || designer_->dragging()) return;
  toolbox_.Choose(index);
}

void DesignSession::EnterFormProperty(const std::string& property, const std::string& utf8) {
  if (!started()) return;
  tools_.Post(Edit{[this, property, utf8] {
    // A size is read out of the text as the host reads a number typed for it.
    const ERR err = form_->AssignForm(property, vbhost::Value{Cp1252FromUtf8(utf8)});
    model_.status =
        err == 0 ? property + " set" : property + ": refused with " + std::to_string(err);
  }});
}

std::optional<RECT> DesignSession::Mark() const {
  if (!started()) return std::nullopt;
  std::optional<Rect> r = designer_->Outline();
  if (!r) r = form_->RectOf(designer_->selected());
  if (!r) return std::nullopt;
  POINT topLeft{static_cast<SHORT>(r->left), static_cast<SHORT>(r->top)};
  ClientToScreen(form_->form(), &topLeft);
  return RECT{topLeft.x, topLeft.y, static_cast<SHORT>(topLeft.x + r->width),
              static_cast<SHORT>(topLeft.y + r->height)};
}

RECT DesignSession::FormArea() const {
  if (!started()) return RECT{0, 0, 0, 0};
  POINT topLeft{0, 0};
  ClientToScreen(form_->form(), &topLeft);
  return RECT{topLeft.x, topLeft.y, static_cast<SHORT>(topLeft.x + form_->Width()),
              static_cast<SHORT>(topLeft.y + form_->Height())};
}

}  // namespace koreal::demo
