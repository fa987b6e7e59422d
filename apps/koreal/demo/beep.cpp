/*
 * Builds one tone in memory and queues it on an SDL device that Beep() opens on demand. Idle()
 * must be called from time to time to close the device after the queue drains; the audio subsystem
 * stays up until the destructor.
 */
#include "demo/beep.h"

#include "demo/quiet_stderr.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace koreal::demo {
namespace {

constexpr int kRate = 22050;
constexpr int kToneHz = 880;
constexpr int kToneMs = 120;
constexpr int16_t kLoudness = 6000;

// A square wave with a short fade at each end, so that it starts and stops without a click.
std::vector<int16_t> Tone() {
  const int samples = kRate * kToneMs / 1000;
  // 110 samples, about 5 ms.
  const int fade = kRate / 200;
  std::vector<int16_t> tone(static_cast<size_t>(samples));
  for (int i = 0; i < samples; ++i) {
    // Counts half waves: samples 0 to 12 give 0 (high), 13 to 25 give 1 (low).
    const bool high = (i * kToneHz * 2 / kRate) % 2 == 0;
    int level = high ? kLoudness : -kLoudness;
    const int edge = std::min(i, samples - 1 - i);
    // The first and last samples become 0; sample 55 gets 6000 * 55 / 110 = 3000.
    if (edge < fade) level = level * edge / fade;
    tone[static_cast<size_t>(i)] = static_cast<int16_t>(level);
  }
  return tone;
}

}  // namespace

Beeper::~Beeper() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Beeper::Beep() {
  // One failed open is final, so the message below appears once.
  if (noDevice_) return false;
  if (device_ == 0 && !Open()) {
    noDevice_ = true;
    std::fprintf(stderr, "koreal demo: no sound device (%s); a beep flashes the form instead\n",
                 reason_.c_str());
    return false;
  }
  static const std::vector<int16_t> tone = Tone();
  SDL_QueueAudio(device_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
  // SDL opens a device paused; nothing sounds without this.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

bool Beeper::Open() {
  QuietStandardError quiet;
  if (!audioStarted_) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      reason_ = SDL_GetError();
      return false;
    }
    audioStarted_ = true;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  // Allowing no changes makes SDL convert, so the samples keep the wanted format.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) reason_ = SDL_GetError();
  return device_ != 0;
}

void Beeper::Idle() {
  if (device_ != 0 && SDL_GetQueuedAudioSize(device_) == 0) {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
  }
}

}  // namespace koreal::demo
