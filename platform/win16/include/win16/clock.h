// The platform's clock and the input source that message loops ask when their queue is empty.
#pragma once

#include "win16/types.h"

namespace win16 {

constexpr DWORD kNever = 0xFFFFFFFF;

enum class ClockMode { Virtual, Real };

// Virtual by default: time moves only when a message loop is idle. The demo uses Real.
WIN16_EXT void SetClockMode(ClockMode mode);
WIN16_EXT ClockMode GetClockMode();
// Sets the virtual clock; for test set-up, before any loop runs.
WIN16_EXT void SetVirtualTime(DWORD ms);

// Where input comes from: the window system in the demo, a timeline in C++ tests, the script
// in scenarios. A message loop whose queue is empty asks it for what is due.
class InputSource {
 public:
  virtual ~InputSource() = default;
  // Puts whatever input is due at `now` into the queue (PostMessage, the key and mouse entry
  // points); true when it delivered something.
  virtual bool Deliver(DWORD now) = 0;
  // The time at which the next input will be due, or kNever when none ever will be.
  virtual DWORD NextDue(DWORD now) = 0;
};

// The source in force; nullptr for none. The caller keeps ownership.
WIN16_EXT void SetInputSource(InputSource* source);
WIN16_EXT InputSource* GetInputSource();

}  // namespace win16
