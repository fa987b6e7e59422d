// The form a person designs: its controls with their rectangles, its own caption and size, the
// changes made to it with their undo and redo, and whether it differs from the file it was
// saved to. Every change goes to the host as a program's action would (controls made the way
// the host loads a saved form, destroyed through their whole life cycle, properties assigned
// through the host's machinery), so the controls see at design time what they would see in
// the host. The drawing and the mouse are elsewhere: this is the model they work on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/geometry.h"
#include "design/snapshot.h"
#include "design/undo_stack.h"
#include "vbhost/host.h"

namespace koreal::demo {

// The form as a form file holds it: its own properties, its controls in creation order, and the
// program after the description, which the designer keeps as it was read.
struct DesignedForm {
  std::string name = "Form1";
  std::string caption = "Form1";
  int width = 320;
  int height = 200;
  std::vector<ControlSnapshot> controls;
  std::string code;
};

// The form's own properties that the designer edits.
constexpr const char* kFormProperties[] = {"Caption", "Width", "Height"};

// The size a control gets from a click without a drag, by class.
Rect DefaultRect(std::string_view className, int x, int y);

class FormModel {
 public:
  // Works on a form of the host's that exists already, empty or not.
  FormModel(vbhost::Host& host, HWND form);

  HWND form() const { return form_; }
  vbhost::Host& host() { return host_; }

  // The form's controls in creation order, by name.
  std::vector<std::string> Names() const;
  HCTL Find(std::string_view name) const;
  // A control's rectangle in the form's client pixels, from its window (which runs nothing).
  std::optional<Rect> RectOf(std::string_view name) const;
  // The control whose window lies at a point of the form's client area, the topmost (the last
  // made) where they overlap; empty for none.
  std::string ControlAt(int x, int y) const;

  std::string Caption() const;
  int Width() const;
  int Height() const;

  // The changes, each of which undo takes back. False (with the host's reason) when the host
  // refused: nothing changed then and nothing is pushed.
  // A control of the class with the name the host gives it; its name, empty on failure.
  std::string Add(std::string_view className, const Rect& r, std::string* error = nullptr);
  bool Remove(std::string_view name);
  bool Place(std::string_view name, const Rect& r);
  // A property of a control (by the model's index) or of the form (by name), as the property
  // list assigns it; the host's error number, 0 when it took it.
  ERR Assign(std::string_view name, USHORT index, const vbhost::Value& value);
  ERR AssignForm(std::string_view property, const vbhost::Value& value);
  // A colour picked in the host's palette for a property, which the control may pass on to
  // another of its colours: every colour that changed is one step of undo.
  vbhost::ColorPick PickColour(std::string_view name, const std::string& property, ULONG colour);
  bool ResizeForm(int width, int height);

  // Copy keeps the control's class and saved properties; Paste makes a control of them under
  // a new name, a little below and to the right of where the copy was. The new name.
  bool Copy(std::string_view name);
  bool HasCopy() const { return copy_.has_value(); }
  std::string Paste(std::string* error = nullptr);

  bool Undo();
  bool Redo();
  bool CanUndo() const { return undo_.CanUndo(); }
  bool CanRedo() const { return undo_.CanRedo(); }

  // Whether the form differs from what was last saved or loaded.
  bool Dirty() const { return !undo_.AtSaved(); }
  void MarkSaved() { undo_.MarkSaved(); }

  // The form as it stands, for its file; `code` is carried over from what was loaded.
  DesignedForm Describe();
  // Replaces the form's controls and properties by the description's, as a fresh start that
  // nothing undoes; false with the reason when a control cannot be made (the controls made
  // before it stay).
  bool Load(const DesignedForm& d, std::string* error);
  // Destroys every control of the form, through their life cycle; nothing undoes it.
  void Clear();
  // The form's name and program as its file has them, for a form the host made from a file.
  void Adopt(std::string name, std::string code) {
    name_ = std::move(name);
    code_ = std::move(code);
  }
  // The form made again on a new window from what it was, after a run: its changes can still be
  // undone and it is as dirty as it was. False with the reason when a control cannot be made.
  bool Reopen(HWND form, const DesignedForm& d, std::string* error);
  const std::string& code() const { return code_; }
  const std::string& name() const { return name_; }

 private:
  bool Apply(const Change& c, bool forward);
  ERR AssignOne(std::string_view control, const std::string& property, const vbhost::Value& v);
  vbhost::Value FormValue(std::string_view property) const;
  bool PlaceOn(std::string_view name, const Rect& r);
  // The control's colour properties by name, as they read now.
  std::vector<std::pair<std::string, vbhost::Value>> Colours(HCTL hctl);

  vbhost::Host& host_;
  HWND form_;
  UndoStack undo_;
  std::optional<ControlSnapshot> copy_;
  std::string name_ = "Form1";
  std::string code_;
};

}  // namespace koreal::demo
