/*
 * Keeps two stacks with the next change at the back of each; Undone and Redone only move it
 * across, so applying what NextUndo or NextRedo shows is the caller's work.
 */
#include "design/undo_stack.h"

namespace koreal::demo {

void UndoStack::Push(Change change) {
  // The saved state lay among the changes undone, which are gone now.
  if (savedAt_ && *savedAt_ > done_.size()) savedAt_.reset();
  // Saved at 3 changes, one undone, one pushed: the count is 3 again but the form differs, hence
  // the reset before this.
  done_.push_back(std::move(change));
  undone_.clear();
}

const Change* UndoStack::NextUndo() const {
  return done_.empty() ? nullptr : &done_.back();
}

const Change* UndoStack::NextRedo() const {
  return undone_.empty() ? nullptr : &undone_.back();
}

void UndoStack::Undone() {
  if (done_.empty()) return;
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
}

void UndoStack::Redone() {
  if (undone_.empty()) return;
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
}

void UndoStack::MarkSaved() {
  savedAt_ = done_.size();
}

bool UndoStack::AtSaved() const {
  return savedAt_ && *savedAt_ == done_.size();
}

void UndoStack::Clear(bool saved) {
  done_.clear();
  undone_.clear();
  savedAt_ = saved ? std::optional<size_t>(0) : std::nullopt;
}

}  // namespace koreal::demo
