// The clock behind GetCurrentTime. Virtual time starts at 0 and moves only in the idle steps
// of message loops; real time counts milliseconds from the first look at the clock, and its
// waits go through the input source, which knows the window system.
#include <chrono>
#include <thread>

#include "clock_internal.h"
#include "queue.h"
#include "timers.h"
#include "win16/kernel.h"

namespace win16 {
namespace {

struct ClockState {
  ClockMode mode = ClockMode::Virtual;
  DWORD virtualNow = 0;
  InputSource* source = nullptr;
};

ClockState& State() {
  static ClockState state;
  return state;
}

std::chrono::steady_clock::time_point RealStart() {
  static const auto start = std::chrono::steady_clock::now();
  return start;
}

// Whole milliseconds since the start, not yet cut to the clock's 32 bits.
int64_t RealMilliseconds() {
  const auto elapsed = std::chrono::steady_clock::now() - RealStart();
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

DWORD RealNow() {
  return static_cast<DWORD>(RealMilliseconds());
}

// Waits on the real clock until millisecond `when` begins (on the wrapping clock, the first
// one at or after now), through the input source, which ends the wait early when the window
// system has input.
void WaitForRealTime(DWORD when) {
  const int64_t now = RealMilliseconds();
  const int64_t ahead = static_cast<int32_t>(when - static_cast<DWORD>(now));
  const auto until = RealStart() + std::chrono::milliseconds(now + ahead);
  InputSource* source = State().source;
  if (source != nullptr) {
    source->WaitUntil(until);
  } else {
    std::this_thread::sleep_until(until);
  }
}

// Lets time pass until `when`: instantly on the virtual clock, by waiting on the real one.
void AdvanceTo(DWORD when) {
  ClockState& s = State();
  if (s.mode == ClockMode::Virtual) {
    if (TimeBefore(s.virtualNow, when)) s.virtualNow = when;
    return;
  }
  if (TimeBefore(RealNow(), when)) WaitForRealTime(when);
}

// Where a poll that found nothing waits to on the real clock: until the next millisecond
// begins, so that a polling loop sees each millisecond once, as it does on the virtual clock.
// Only when nothing at all waits in the queue (a filtered look may have passed a message over
// that the loop's next look takes) and the source knows until when the loop has nothing to act
// on, until the earliest of that moment, the source's next input and the next timer, and never
// less than that millisecond. The window system's input ends either wait at once.
DWORD PollWakeTime() {
  const DWORD now = RealNow();
  const DWORD next = now + 1;
  InputSource* source = State().source;
  if (source == nullptr || !QueueIsEmpty()) return next;
  const DueTime quiet = source->PollQuietUntil(now);
  if (!quiet) return next;
  const DueTime wake = EarlierDue(EarlierDue(quiet, source->NextDue(now)), NextTimerDue(0, 0, 0));
  return TimeBefore(next, *wake) ? *wake : next;
}

bool Deliver() {
  InputSource* source = State().source;
  return source != nullptr && source->Deliver(Now());
}

}  // namespace

DWORD Now() {
  return State().mode == ClockMode::Virtual ? State().virtualNow : RealNow();
}

bool IdleWait(DueTime nextTimerDue) {
  if (Deliver()) return true;
  DWORD now = Now();
  InputSource* source = State().source;
  DueTime next = EarlierDue(source != nullptr ? source->NextDue(now) : DueTime{}, nextTimerDue);
  if (!next) return false;
  // A source that claims input is due but delivers none must not stop the clock for good.
  AdvanceTo(TimeBefore(now, *next) ? *next : now + 1);
  return true;
}

bool IdlePoll() {
  if (Deliver()) return true;
  if (State().mode == ClockMode::Virtual) {
    ++State().virtualNow;
  } else {
    // Yield to the window system rather than spin on the real clock.
    WaitForRealTime(PollWakeTime());
  }
  return false;
}

void SetClockMode(ClockMode mode) {
  State().mode = mode;
}
ClockMode GetClockMode() {
  return State().mode;
}
void SetVirtualTime(DWORD ms) {
  State().virtualNow = ms;
}
void SetInputSource(InputSource* source) {
  State().source = source;
}
InputSource* GetInputSource() {
  return State().source;
}

}  // namespace win16

DWORD GetCurrentTime() {
  return win16::Now();
}
DWORD GetTickCount() {
  return win16::Now();
}
