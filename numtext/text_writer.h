// Appends characters to a text buffer of the control's size, never past its 1024 characters,
// and keeps the text NUL-terminated.
#pragma once

#include <cstddef>

#include "control/realinputdata.h"

class TextWriter {
 public:
  explicit TextWriter(char* out) : out_(out) { out_[0] = '\0'; }

  void Put(char c) {
    if (length_ >= kTextCapacity) return;
    out_[length_++] = c;
    out_[length_] = '\0';
  }
  void Put(const char* s) {
    while (*s != '\0') Put(*s++);
  }
  int length() const { return static_cast<int>(length_); }

 private:
  char* out_;
  size_t length_ = 0;
};
