#include "session/choices.h"

#include <algorithm>

namespace fuzz {

uint16_t Choices::Word() {
  const uint16_t low = Byte();
  return static_cast<uint16_t>(low | (Byte() << 8));
}

uint32_t Choices::Dword() {
  const uint32_t low = Word();
  return low | (static_cast<uint32_t>(Word()) << 16);
}

uint32_t Choices::Below(uint32_t count) {
  if (count <= 1) return 0;
  const uint32_t raw = count <= 0x100 ? Byte() : count <= 0x10000 ? Word() : Dword();
  return raw % count;
}

int32_t Choices::Between(int32_t low, int32_t high) {
  if (high <= low) return low;
  const auto span = static_cast<uint32_t>(static_cast<int64_t>(high) - low + 1);
  return static_cast<int32_t>(low + static_cast<int64_t>(Below(span)));
}

std::string Choices::Text(size_t limit) {
  std::string text;
  if (OneIn(2)) {
    // Bytes one by one, a few dozen at most, so that a text does not use up the decisions.
    const size_t length = Below(static_cast<uint32_t>(std::min<size_t>(limit, 48) + 1));
    for (size_t i = 0; i < length && !Exhausted(); ++i) text.push_back(static_cast<char>(Byte()));
    return text;
  }
  const size_t length = Below(static_cast<uint32_t>(limit + 1));
  text.reserve(length);
  // A short pattern repeated: long texts at the price of a few decisions.
  std::string pattern;
  for (uint32_t n = 1 + Below(8); n > 0; --n) pattern.push_back(static_cast<char>(Byte()));
  while (text.size() < length) text.push_back(pattern[text.size() % pattern.size()]);
  return text;
}

}  // namespace fuzz
