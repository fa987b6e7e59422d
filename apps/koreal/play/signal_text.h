// Text put together without allocating, for reports made where nothing may be allocated: in a
// signal handler, or where memory has run out.
#pragma once

#include <unistd.h>

#include <cstddef>

namespace koreal {

class SignalText {
 public:
  void Add(const char* text) {
    while (*text != '\0' && used_ + 1 < sizeof text_) text_[used_++] = *text++;
  }
  void Add(int n) {
    char digits[12];
    int count = 0;
    unsigned v = n < 0 ? 0u : static_cast<unsigned>(n);
    do {
      digits[count++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v != 0 && count < 11);
    while (count > 0 && used_ + 1 < sizeof text_) text_[used_++] = digits[--count];
  }
  void Write() const {
    ssize_t ignored = write(STDERR_FILENO, text_, used_);
    (void)ignored;
  }

 private:
  char text_[512];
  size_t used_ = 0;
};

}  // namespace koreal
