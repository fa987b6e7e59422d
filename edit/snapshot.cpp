/*
 * Copies at most kTextCapacity characters and adds the NUL itself, so the comparison has an end.
 */
#include "edit/snapshot.h"

#include <cstring>

TextSnapshot::TextSnapshot(const char* text) {
  const size_t length = strnlen(text, kTextCapacity);
  std::memcpy(text_, text, length);
  text_[length] = '\0';
}

bool TextSnapshot::Differs(const char* text) const {
  return std::strncmp(text_, text, kTextBufferSize) != 0;
}
