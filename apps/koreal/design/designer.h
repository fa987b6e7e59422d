// What the person's hands do to the form at design time: a press, a drag and a release of the
// left button on the form, and the designer's keys. With a control's tool chosen a drag draws a
// control of that class with that rectangle (a click gives it the class's default size); with
// the pointer a press selects the control under it and a drag moves it, a drag of one of the
// selection's eight handles resizes it, and a drag of the form's right or bottom edge resizes
// the form. While a drag goes on only its outline shows; the change is made at the release.
// The arrow keys move the selection by a pixel (with Shift they resize it), Delete removes it,
// Ctrl+C and Ctrl+V copy and paste it, Ctrl+Z and Ctrl+Y undo and redo.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "design/form_model.h"
#include "design/geometry.h"
#include "design/toolbox.h"

namespace koreal::demo {

enum class DesignKey { Left, Right, Up, Down, Delete, Copy, Paste, Undo, Redo, Escape };

class Designer {
 public:
  Designer(FormModel& form, Toolbox& toolbox);

  // The selected control's name; empty when the form itself is selected.
  const std::string& selected() const { return selected_; }
  void Select(const std::string& name);
  // Told of every change of the selection, and of every change made to the form.
  void OnSelect(std::function<void(const std::string&)> f) { onSelect_ = std::move(f); }
  void OnChange(std::function<void()> f) { onChange_ = std::move(f); }

  // The left button on the form, in its client pixels. Press and Drag read the form and change
  // nothing; Release makes the change.
  void Press(int x, int y);
  void Drag(int x, int y);
  void Release(int x, int y);
  bool dragging() const { return mode_ != Mode::None; }
  // The rectangle a drag would give, to show as an outline; for a drag of the form's edge, the
  // form's new client area. None before a press has become a drag.
  std::optional<Rect> Outline() const;
  bool OutlineIsForm() const { return mode_ == Mode::FormEdge; }

  // A designer's key; false for one that did nothing.
  bool Key(DesignKey key, bool shift);

  // What the last action came to, for the panels' status line; empty when it went well.
  const std::string& problem() const { return problem_; }

 private:
  enum class Mode { None, Draw, Move, Resize, FormEdge };
  void Changed();
  // After undo or redo: a selection whose control went away falls to the form.
  void KeepSelection();

  FormModel& form_;
  Toolbox& toolbox_;
  std::string selected_;
  std::function<void(const std::string&)> onSelect_;
  std::function<void()> onChange_;
  Mode mode_ = Mode::None;
  int x0_ = 0;  // where the press was
  int y0_ = 0;
  int x_ = 0;  // where the mouse is now
  int y_ = 0;
  Rect start_;  // the selection's rectangle at the press
  Handle handle_ = Handle::BottomRight;
  FormEdge edge_;
  std::string drawing_;  // the class being drawn
  std::string problem_;
};

}  // namespace koreal::demo
