/*
 * Turns mouse gestures and keys into edits of the form. Press chooses a mode and records the
 * starting point and rectangle, Drag moves the current point, Outline derives the rectangle from
 * the two, and Release hands it to the form model. Selection goes through Select and a completed
 * change ends in Changed, so listeners hear of the selection first and of the change after it.
 */
#include "design/designer.h"

namespace koreal::demo {

Designer::Designer(FormModel& form, Toolbox& toolbox) : form_(form), toolbox_(toolbox) {}

void Designer::Select(const std::string& name) {
  selected_ = form_.Find(name) != 0 ? name : "";
  // Called even when the name is the same as before; Release and Key rely on that to let listeners
  // refresh after the selected control has moved.
  if (onSelect_) onSelect_(selected_);
}

void Designer::Changed() {
  if (onChange_) onChange_();
}

void Designer::KeepSelection() {
  Select(form_.Find(selected_) != 0 ? selected_ : "");
}

// The first match wins: a chosen tool, then the selection's handles, then a control, then the
// form's edge. Handles come before controls so that one can be grabbed even where another control
// lies under the point.
void Designer::Press(int x, int y) {
  x0_ = x_ = x;
  y0_ = y_ = y;
  problem_.clear();
  if (!toolbox_.Chosen().className.empty()) {
    mode_ = Mode::Draw;
    drawing_ = toolbox_.Chosen().className;
    return;
  }
  if (const std::optional<Rect> r = form_.RectOf(selected_)) {
    if (const std::optional<Handle> h = HandleAt(*r, x, y)) {
      mode_ = Mode::Resize;
      handle_ = *h;
      start_ = *r;
      return;
    }
  }
  if (const std::string under = form_.ControlAt(x, y); !under.empty()) {
    if (under != selected_) Select(under);
    mode_ = Mode::Move;
    // ControlAt names only controls whose rectangle it could read, hence the direct dereference.
    start_ = *form_.RectOf(under);
    return;
  }
  if (const std::optional<FormEdge> edge = FormEdgeAt(form_.Width(), form_.Height(), x, y)) {
    mode_ = Mode::FormEdge;
    edge_ = *edge;
    start_ = Rect{0, 0, form_.Width(), form_.Height()};
    if (!selected_.empty()) Select("");
    return;
  }
  mode_ = Mode::None;
  if (!selected_.empty()) Select("");
}

void Designer::Drag(int x, int y) {
  if (mode_ == Mode::None) return;
  x_ = x;
  y_ = y;
}

std::optional<Rect> Designer::Outline() const {
  // Draw and Move give no outline until the mouse has gone far enough to count as a drag. The
  // resizing modes give one from the press on.
  const bool moved = IsDrag(x0_, y0_, x_, y_);
  const int dx = x_ - x0_;
  const int dy = y_ - y0_;
  switch (mode_) {
    case Mode::None:
      return std::nullopt;
    case Mode::Draw:
      return moved ? std::optional<Rect>(Spanned(x0_, y0_, x_, y_)) : std::nullopt;
    case Mode::Move:
      return moved ? std::optional<Rect>(Moved(start_, dx, dy)) : std::nullopt;
    case Mode::Resize:
      return Resized(start_, handle_, dx, dy);
    case Mode::FormEdge: {
      const Handle h = edge_.right && edge_.bottom ? Handle::BottomRight
                       : edge_.right               ? Handle::Right
                                                   : Handle::Bottom;
      return Resized(start_, h, dx, dy);
    }
  }
  return std::nullopt;
}

void Designer::Release(int x, int y) {
  // The release point counts as the last drag point. The outline must be taken before mode_ is
  // reset, because it depends on the mode; the reset comes before the edits so that listeners
  // already find dragging() false.
  Drag(x, y);
  const Mode mode = mode_;
  const std::optional<Rect> outline = Outline();
  mode_ = Mode::None;
  switch (mode) {
    case Mode::None:
      return;
    case Mode::Draw: {
      // A click without a drag gives the class's default size at the press point.
      const Rect r = outline ? *outline : DefaultRect(drawing_, x0_, y0_);
      std::string error;
      const std::string name = form_.Add(drawing_, r, &error);
      // The tool is dropped whether or not the control could be added, so the next press is the
      // pointer's.
      toolbox_.ChoosePointer();
      if (name.empty()) {
        problem_ = error;
        return;
      }
      Select(name);
      Changed();
      return;
    }
    case Mode::Move:
    case Mode::Resize:
      if (outline && form_.Place(selected_, *outline)) {
        Select(selected_);
        Changed();
      }
      return;
    case Mode::FormEdge:
      if (outline && form_.ResizeForm(outline->width, outline->height)) {
        Select("");
        Changed();
      }
      return;
  }
}

bool Designer::Key(DesignKey key, bool shift) {
  problem_.clear();
  bool done = false;
  switch (key) {
    case DesignKey::Left:
    case DesignKey::Right:
    case DesignKey::Up:
    case DesignKey::Down: {
      const std::optional<Rect> r = form_.RectOf(selected_);
      if (!r) return false;
      const Arrow a = key == DesignKey::Left    ? Arrow::Left
                      : key == DesignKey::Right ? Arrow::Right
                      : key == DesignKey::Up    ? Arrow::Up
                                                : Arrow::Down;
      done = form_.Place(selected_, Nudged(*r, a, shift));
      if (done) Select(selected_);
      break;
    }
    case DesignKey::Delete:
      done = form_.Remove(selected_);
      if (done) Select("");
      break;
    case DesignKey::Copy:
      // Returns at once because copying leaves the form as it was, and Changed must not be called.
      return form_.Copy(selected_);
    case DesignKey::Paste: {
      const std::string name = form_.Paste(&problem_);
      done = !name.empty();
      if (done) Select(name);
      break;
    }
    case DesignKey::Undo:
      done = form_.Undo();
      if (done) KeepSelection();
      break;
    case DesignKey::Redo:
      done = form_.Redo();
      if (done) KeepSelection();
      break;
    case DesignKey::Escape:
      // The form needs no restoring, since a gesture changes it only at the release.
      toolbox_.ChoosePointer();
      mode_ = Mode::None;
      return true;
  }
  if (done) Changed();
  return done;
}

}  // namespace koreal::demo
