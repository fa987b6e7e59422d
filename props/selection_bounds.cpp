#include "props/selection_bounds.h"

#include <cstdint>

LONG ClampCaret(LONG requested, LONG length) {
  if (requested > length) return length;
  if (requested < 0) return 0;
  return requested;
}

LONG ClampSelLength(LONG caret, LONG requested, LONG length) {
  // In 64 bits: a program may assign any 32-bit length, and the anchor must not wrap.
  const int64_t anchor = static_cast<int64_t>(caret) + requested;
  if (anchor > length) return length - caret;
  if (anchor < 0) return -caret;
  return requested;
}
