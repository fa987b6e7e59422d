// The platform's clock and the input source that message loops ask when their queue is empty.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>

#include "win16/types.h"

namespace win16 {

// --- Times on the millisecond clock ----------------------------------------------------------
// The clock is a 32-bit count of milliseconds and wraps after about 49.7 days, so times are
// compared by their difference, never by their size: a time 100 ms after the wrap comes after
// one 100 ms before it. This holds for any two times less than 2^31 ms apart.
constexpr bool TimeBefore(DWORD a, DWORD b) {
  return static_cast<int32_t>(a - b) < 0;
}
// Whether a clock standing at `now` has reached `due`.
constexpr bool TimeReached(DWORD now, DWORD due) {
  return !TimeBefore(now, due);
}

// When something is next due; empty when nothing ever will be. Every value of the clock is a
// time something can be due at, so "never" is kept apart from them.
using DueTime = std::optional<DWORD>;

// The earlier of two due times; a time comes before never.
constexpr DueTime EarlierDue(DueTime a, DueTime b) {
  if (!a) return b;
  if (!b) return a;
  return TimeBefore(*b, *a) ? b : a;
}

// A due time that has passed already is due now.
constexpr DWORD NotBefore(DWORD due, DWORD now) {
  return TimeBefore(due, now) ? now : due;
}

enum class ClockMode { Virtual, Real };

// Virtual by default: time moves only when a message loop is idle. The demo uses Real.
WIN16_EXT void SetClockMode(ClockMode mode);
WIN16_EXT ClockMode GetClockMode();
// Sets the virtual clock. Timers keep their due times, so a clock set forward finds them due
// as after a busy spell; for test set-up, and for a scenario that starts its story at a time
// of its choosing.
WIN16_EXT void SetVirtualTime(DWORD ms);

// Where input comes from: the window system in the demo, a timeline in C++ tests, the script
// in scenarios. A message loop whose queue is empty asks it for what is due.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Puts whatever input is due at `now` into the queue (PostMessage, the key and mouse entry
  // points); true when it delivered something.
  virtual bool Deliver(DWORD now) = 0;
  // The time at which the next input will be due (one that has passed: due now); empty when
  // none ever will be.
  virtual DueTime NextDue(DWORD now) = 0;
  // On the real clock, how a loop with nothing to do lets time pass: until `until`, or until
  // the window system has input for the source, whichever comes first. A source without a
  // window system just sleeps.
  virtual void WaitUntil(std::chrono::steady_clock::time_point until) {
    std::this_thread::sleep_until(until);
  }
  // On the real clock, for a loop that polls the queue and finds nothing in it at all: the
  // moment before which the source knows that the loop has nothing to act on but input, as when
  // it knows the time the loop is waiting for. The poll then rests until the earliest of that
  // moment, the source's next input and the next timer, instead of a millisecond. Empty, as
  // most sources answer: the source knows no such moment, and the poll lets one millisecond
  // pass, so that the loop sees each one as it would on the virtual clock. Never asked on the
  // virtual clock, where a poll always moves time on by one millisecond.
  virtual DueTime PollQuietUntil(DWORD /*now*/) { return std::nullopt; }
};

// The source in force; nullptr for none. The caller keeps ownership.
WIN16_EXT void SetInputSource(InputSource* source);
WIN16_EXT InputSource* GetInputSource();

}  // namespace win16
