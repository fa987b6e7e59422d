// A short name's characters in whole words, read without a byte past the name: the profile's
// reads compare and hash the names they are asked for a word at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace win16 {

inline uint64_t Load8(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

inline uint64_t Load4(const char* p) {
  uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

// The first n characters of s, n from 1 to 7, in one word, reading none past them.
inline uint64_t ShortWord(const char* s, size_t n) {
  if (n >= 4) return Load4(s) | Load4(s + n - 4) << (8 * (n - 4));
  const auto at = [s](size_t i) { return uint64_t{static_cast<unsigned char>(s[i])} << (8 * i); };
  return at(0) | at(n / 2) | at(n - 1);
}

// The characters of s from `at` on, n in all, as the word that starts there: a whole word when
// eight or more are left, else the word that ends with the last character, moved down, or
// for a name shorter than a word its characters gathered. The bytes past the name's end are
// zeros.
inline uint64_t WordAt(const char* s, size_t n, size_t at) {
  if (n >= at + sizeof(uint64_t)) return Load8(s + at);
  if (n <= at) return 0;
  if (n >= sizeof(uint64_t)) {
    return Load8(s + n - sizeof(uint64_t)) >> (8 * (at + sizeof(uint64_t) - n));
  }
  return ShortWord(s, n);
}

// The two words of a name of 1 to 16 characters, as WordAt gives them.
inline uint64_t FirstWord(const char* s, size_t n) {
  return n >= sizeof(uint64_t) ? Load8(s) : ShortWord(s, n);
}
inline uint64_t SecondWord(const char* s, size_t n) {
  return n > sizeof(uint64_t) ? Load8(s + n - sizeof(uint64_t)) >> (8 * (16 - n)) : 0;
}

}  // namespace win16
