// MessageBeep in the demo: a short tone on the audio device, opened for the beep and closed once
// it has played, so that an idle demo keeps no audio running. Where there is no sound device it
// says so once, in one line, and the demo flashes the form for each beep instead.
#pragma once

#include <SDL2/SDL.h>

#include <string>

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
  // Starts the audio and opens the device, the sound libraries' own complaints silenced; false
  // with the reason kept.
  bool Open();

  SDL_AudioDeviceID device_ = 0;
  bool audioStarted_ = false;
  bool noDevice_ = false;
  std::string reason_;
};

}  // namespace koreal::demo
