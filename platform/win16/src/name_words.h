// A short name's characters in whole words, read without a byte past the name: the profile's
// reads compare and hash the names they are asked for a word at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace win16 {

// The length of a name, found in one look at the 16 bytes from its start where they lie in the
// name's memory page (a page is mapped whole, so the bytes past the name's end can be read
// there without a fault; they take no part in the result), else by strlen. The sanitizer is
// told not to check this read, which it would count as one past the name's end.
#if defined(__SSE2__)
[[gnu::no_sanitize_address]] inline size_t NameLength(const char* s) {
  constexpr uintptr_t kPageBytes = 4096;
  constexpr uintptr_t kBlockBytes = 16;
  if ((reinterpret_cast<uintptr_t>(s) & (kPageBytes - 1)) <= kPageBytes - kBlockBytes) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const auto zeros =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, _mm_setzero_si128())));
    if (zeros != 0) return static_cast<size_t>(__builtin_ctz(zeros));
  }
  return std::strlen(s);
}
#else
inline size_t NameLength(const char* s) {
  return std::strlen(s);
}
#endif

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
