// Live-object accounting: each kind of object is counted where it is made and destroyed.
#pragma once

#include <cstdint>

#include "win16/types.h"

namespace win16 {

// One count of live objects of one kind. Counters are made as statics of the layer that owns
// the objects and link themselves into one list for the process' life, so that a test or the
// `leaks()` observation can walk every kind without knowing the layers.
class WIN16_EXT LiveCounter {
 public:
  // Registers the counter for the process' life; `kind` is a static text such as "windows".
  explicit LiveCounter(const char* kind);
  LiveCounter(const LiveCounter&) = delete;
  LiveCounter& operator=(const LiveCounter&) = delete;

  void Add() { ++count_; }
  void Remove() { --count_; }
  int32_t count() const { return count_; }
  const char* kind() const { return kind_; }
  // The counter registered after this one, or nullptr.
  const LiveCounter* next() const { return next_; }

 private:
  const char* kind_;
  int32_t count_ = 0;
  LiveCounter* next_ = nullptr;
};

// Every counter of every layer, in order of registration.
WIN16_EXT const LiveCounter* FirstLiveCounter();
// The count of one kind, summed over the counters of that kind; 0 for a kind nobody registered.
WIN16_EXT int32_t LiveCount(const char* kind);

}  // namespace win16
