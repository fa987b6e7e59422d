// Appends characters to a text buffer of the control's size, never past its 1024 characters.
#pragma once

#include <cstddef>

#include "contracts/realinputdata.h"

class TextWriter {
 public:
  explicit TextWriter(char* out) : out_(out) {}

  void Put(char c) {
    if (length_ < kTextCapacity) out_[length_++] = c;
  }
  void Put(const char* s) {
    while (*s != '\0') Put(*s++);
  }
  // Ends the text with its NUL and returns its length.
  int Finish() {
    out_[length_] = '\0';
    return static_cast<int>(length_);
  }

 private:
  char* out_;
  size_t length_ = 0;
};
