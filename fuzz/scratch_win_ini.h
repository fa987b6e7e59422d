// A WIN.INI of the fuzz target's own, held in memory: rewritten for each input and read by the
// Windows layer through its path, so that no file is left behind however the run ends.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "win16/platform.h"

namespace fuzz {

class ScratchWinIni {
 public:
  ScratchWinIni() {
    fd_ = memfd_create("win.ini", MFD_CLOEXEC);
    if (fd_ < 0) {
      std::perror("memfd_create");
      std::abort();
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
    Write("");
  }
  ScratchWinIni(const ScratchWinIni&) = delete;
  ScratchWinIni& operator=(const ScratchWinIni&) = delete;
  ~ScratchWinIni() { close(fd_); }

  // Replaces the file's contents and makes it the WIN.INI that profile reads go to.
  void Write(std::string_view contents) {
    if (ftruncate(fd_, 0) != 0 ||
        pwrite(fd_, contents.data(), contents.size(), 0) != static_cast<ssize_t>(contents.size())) {
      std::perror("WIN.INI");
      std::abort();
    }
    win16::SetWinIniPath(path_.c_str());
  }

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace fuzz
