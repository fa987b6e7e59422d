// Where a random session of the control takes its decisions from: the bytes of a fuzzer's
// input, or a seeded generator for a run of a given length that repeats exactly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

#include "fuzz_bytes.h"

namespace fuzz {

class Choices {
 public:
  virtual ~Choices() = default;
  // True once there is nothing more to decide with: the session then ends.
  virtual bool Exhausted() const = 0;
  virtual uint8_t Byte() = 0;

  uint16_t Word();
  uint32_t Dword();
  // A number in [0, count).
  uint32_t Below(uint32_t count);
  // A number in [low, high].
  int32_t Between(int32_t low, int32_t high);
  bool OneIn(uint32_t n) { return Below(n) == 0; }
  // Up to `limit` bytes of any value: taken one by one, or a short pattern repeated.
  std::string Text(size_t limit);
};

// The decisions are the fuzzer's input, front to back.
class InputChoices final : public Choices {
 public:
  InputChoices(const uint8_t* data, size_t size) : bytes_(data, size) {}
  bool Exhausted() const override { return bytes_.empty(); }
  uint8_t Byte() override { return bytes_.Byte(); }

 private:
  FuzzBytes bytes_;
};

// The decisions come from a Mersenne twister, whose sequence the standard fixes for a seed, so
// that a run repeats on any machine. Never exhausted: the session's step count ends it.
class SeededChoices final : public Choices {
 public:
  explicit SeededChoices(uint32_t seed) : generator_(seed) {}
  bool Exhausted() const override { return false; }
  uint8_t Byte() override { return static_cast<uint8_t>(generator_() & 0xFF); }

 private:
  std::mt19937 generator_;
};

}  // namespace fuzz
