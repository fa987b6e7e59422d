// MessageBeep in the demo: a short tone on the audio device, opened for the beep and closed once
// it has played, so that an idle demo keeps no audio running.
#pragma once

#include <SDL2/SDL.h>

namespace koreal::demo {

class Beeper {
 public:
  Beeper() = default;
  ~Beeper();
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;

  // Sounds the tone; false when there is no audio device, so that the demo shows the beep.
  bool Beep();
  // Closes the device once the tone has played.
  void Idle();
  bool playing() const { return device_ != 0; }

 private:
  SDL_AudioDeviceID device_ = 0;
  bool audioStarted_ = false;
  bool noDevice_ = false;
};

}  // namespace koreal::demo
