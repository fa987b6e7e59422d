// KERNEL's string functions. Text is single bytes; comparison is by byte value, independent
// of any C locale.
#include "win16/kernel.h"

// The count stops at 0x7FFF, the largest value of a signed 16-bit integer, so longer text reports
// 32767.
INT lstrlen(LPCSTR s) {
  if (s == nullptr) return 0;
  INT n = 0;
  while (s[n] != '\0' && n < 0x7FFF) ++n;
  return n;
}

LPSTR lstrcpy(LPSTR dst, LPCSTR src) {
  if (dst == nullptr) return nullptr;
  if (src == nullptr) src = "";
  LPSTR out = dst;
  while ((*out++ = *src++) != '\0') {
  }
  return dst;
}

// The size includes the NUL: size 4 turns "window" into "win". A size of 0 or less writes nothing,
// not even the NUL.
LPSTR lstrcpyn(LPSTR dst, LPCSTR src, INT size) {
  if (dst == nullptr || size <= 0) return dst;
  if (src == nullptr) src = "";
  INT i = 0;
  for (; i < size - 1 && src[i] != '\0'; ++i) dst[i] = src[i];
  dst[i] = '\0';
  return dst;
}

LPSTR lstrcat(LPSTR dst, LPCSTR src) {
  if (dst == nullptr) return nullptr;
  LPSTR end = dst;
  while (*end != '\0') ++end;
  lstrcpy(end, src);
  return dst;
}

INT lstrcmp(LPCSTR a, LPCSTR b) {
  if (a == nullptr) a = "";
  if (b == nullptr) b = "";
  // Bytes compare as unsigned, so 0x80 and above sort after ASCII even where plain char is signed.
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  while (*x != '\0' && *x == *y) {
    ++x;
    ++y;
  }
  if (*x == *y) return 0;
  return *x < *y ? -1 : 1;
}
