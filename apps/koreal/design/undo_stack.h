// The designer's changes as undo and redo take them back and do them again: a control added or
// removed (kept whole, as a snapshot), and assignments of properties (a move or a resize is the
// assignment of Left, Top, Width and Height in one step), of a control or of the form itself.
// The stack also knows whether the form stands as it was last saved.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "design/snapshot.h"

namespace koreal::demo {

struct Assignment {
  std::string property;
  vbhost::Value before;
  vbhost::Value after;
};

struct Added {
  ControlSnapshot control;
};
struct Removed {
  ControlSnapshot control;
};
struct Assigned {
  std::string control;  // empty: the form itself
  std::vector<Assignment> assignments;
};
using Change = std::variant<Added, Removed, Assigned>;

class UndoStack {
 public:
  // A change just made: it can be undone; what was undone before can no longer be redone.
  void Push(Change change);
  // The change undo takes back next, or redo does again; nullptr for none.
  const Change* NextUndo() const;
  const Change* NextRedo() const;
  // The change was taken back, or done again: it moves to the other side.
  void Undone();
  void Redone();

  bool CanUndo() const { return !done_.empty(); }
  bool CanRedo() const { return !undone_.empty(); }
  // The form as it stands now is the one saved; whether it still stands so.
  void MarkSaved();
  bool AtSaved() const;
  // Forgets every change; the form as it stands counts as saved when `saved`.
  void Clear(bool saved);

 private:
  std::vector<Change> done_;
  std::vector<Change> undone_;
  // How many changes were done when the form was saved; none when the saved state can no longer
  // be reached by undo and redo.
  std::optional<size_t> savedAt_ = 0;
};

}  // namespace koreal::demo
