// The clock behind GetCurrentTime. Virtual time starts at 0 and moves only in the idle steps
// of message loops; real time counts milliseconds from the first look at the clock.
#include <chrono>
#include <thread>

#include "clock_internal.h"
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

DWORD RealNow() {
  static const auto start = std::chrono::steady_clock::now();
  auto elapsed = std::chrono::steady_clock::now() - start;
  return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// Lets time pass until `when`: instantly on the virtual clock, by sleeping on the real one.
void AdvanceTo(DWORD when) {
  ClockState& s = State();
  if (s.mode == ClockMode::Virtual) {
    if (TimeBefore(s.virtualNow, when)) s.virtualNow = when;
    return;
  }
  DWORD now = RealNow();
  if (TimeBefore(now, when)) std::this_thread::sleep_for(std::chrono::milliseconds(when - now));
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
    std::this_thread::sleep_for(std::chrono::microseconds(500));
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
