// The designer at work in the demo's window: the form being designed with its model, the
// toolbox and the hands on the form, tied to the design view's property list and to the tool
// window, through which every change goes as an action done when a message loop dispatches it.
// Points come in the emulated screen's pixels; the form model works in the form's client
// pixels. While a drag goes on, the selection's mark follows the outline of what the release
// will make.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "demo/tools.h"
#include "design/design_view.h"
#include "design/designer.h"
#include "design/form_model.h"
#include "design/toolbox.h"
#include "vbhost/host.h"

namespace koreal::demo {

class DesignSession {
 public:
  DesignSession(vbhost::Host& host, ToolWindow& tools, DesignView& view, PanelModel& model);
  ~DesignSession();
  DesignSession(const DesignSession&) = delete;
  DesignSession& operator=(const DesignSession&) = delete;

  // The control libraries the toolbox offers beside those of the form's controls, by path;
  // loaded when the session starts.
  void OfferLibraries(std::vector<std::string> paths) { libraryPaths_ = std::move(paths); }
  // Takes up the form to design: the host's first form, or a new empty one when there is none.
  // No control keeps the focus: at design time typed keys are the designer's.
  void Start();
  bool started() const { return form_.has_value(); }

  FormModel& form() { return *form_; }
  const FormModel& form() const { return *form_; }
  Designer& designer() { return *designer_; }
  const Designer& designer() const { return *designer_; }
  Toolbox& toolbox() { return toolbox_; }
  const Toolbox& toolbox() const { return toolbox_; }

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

  // Where the selection's handles go, in the emulated screen's pixels: around the outline of a
  // drag, or the selected control, or none (the form selected).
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

  vbhost::Host& host_;
  ToolWindow& tools_;
  DesignView& view_;
  PanelModel& model_;
  Toolbox toolbox_;
  std::optional<FormModel> form_;
  std::optional<Designer> designer_;
  std::vector<std::string> libraryPaths_;
  std::vector<HINSTANCE> libraries_;
};

}  // namespace koreal::demo
