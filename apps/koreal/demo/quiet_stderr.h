// Standard error silenced for a while, around the calls into libraries that complain on it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace koreal::demo {

// While it lives, what is written to standard error goes nowhere: the sound and window system
// libraries that SDL opens say at length that there is no sound card or no display, where one
// line of the demo's says enough.
class QuietStandardError {
 public:
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStandardError() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace koreal::demo
