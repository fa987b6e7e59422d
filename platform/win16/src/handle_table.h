// A table of objects named by 16-bit handles: handle = first + slot * step, the step a power of
// two, so that a look-up, made at every drawing call, is a shift and a mask. Slots are reused
// after their object dies (the most recently freed first, as Windows reuses handles), and the
// table grows with the number of live objects rather than being sized in advance.
#pragma once

#include <bit>
#include <cstddef>
#include <memory>
#include <vector>

#include "win16/types.h"

namespace win16 {

template <typename T>
class HandleTable {
 public:
  constexpr HandleTable(WORD first, WORD step)
      : first_(first), step_(step), shift_(std::countr_zero(step)) {}

  // A new object and its handle; 0 when the handle space is exhausted.
  WORD Add(std::unique_ptr<T> object) {
    size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = slots_.size();
      if (first_ + slot * step_ > 0xFFFF) return 0;
      slots_.emplace_back();
    }
    slots_[slot] = std::move(object);
    ++live_;
    return static_cast<WORD>(first_ + slot * step_);
  }

  // The object behind a handle, or nullptr for a handle that names nothing live.
  T* Find(WORD handle) const {
    if (handle < first_) return nullptr;
    const unsigned offset = handle - first_;
    if ((offset & (step_ - 1u)) != 0) return nullptr;
    const size_t slot = offset >> shift_;
    return slot < slots_.size() ? slots_[slot].get() : nullptr;
  }

  // Takes the object out of the table; the handle is free for reuse.
  std::unique_ptr<T> Remove(WORD handle) {
    if (Find(handle) == nullptr) return nullptr;
    const size_t slot = static_cast<size_t>(handle - first_) >> shift_;
    free_.push_back(slot);
    --live_;
    return std::move(slots_[slot]);
  }

  size_t live() const { return live_; }

  // Calls fn(handle, object) for every live object, in handle order. fn must not add or remove.
  template <typename Fn>
  void ForEach(Fn&& fn) const {
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
      if (slots_[slot]) fn(static_cast<WORD>(first_ + slot * step_), *slots_[slot]);
    }
  }

  template <typename Fn>
  void ForEach(Fn&& fn) {
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
      if (slots_[slot]) fn(static_cast<WORD>(first_ + slot * step_), *slots_[slot]);
    }
  }

  // The live handles, in handle order, for loops whose body may destroy objects.
  std::vector<WORD> Handles() const {
    std::vector<WORD> out;
    ForEach([&out](WORD h, const T&) { out.push_back(h); });
    return out;
  }

 private:
  WORD first_;
  WORD step_;
  int shift_;
  size_t live_ = 0;
  std::vector<std::unique_ptr<T>> slots_;
  std::vector<size_t> free_;
};

}  // namespace win16
