#include "files/output_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace koreal {
namespace {

namespace fs = std::filesystem;

std::string SystemReason(int error) {
  return std::strerror(error);
}

// Writes every byte to an open descriptor and closes it; false with errno's reason.
bool WriteAndClose(int fd, std::string_view bytes, std::string* reason) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      *reason = SystemReason(n < 0 ? errno : ENOSPC);
      ::close(fd);
      return false;
    }
    done += static_cast<size_t>(n);
  }
  if (::close(fd) != 0) {
    *reason = SystemReason(errno);
    return false;
  }
  return true;
}

// The file a path names once its symbolic links are followed, to a target that need not be
// there yet; the path itself when it is no link (or the links run in a circle).
std::string LinkTarget(const std::string& named) {
  constexpr int kMostLinks = 40;  // as the kernel follows
  fs::path path = named;
  std::error_code ec;
  for (int i = 0; i < kMostLinks && fs::is_symlink(fs::symlink_status(path, ec)); ++i) {
    const fs::path target = fs::read_symlink(path, ec);
    if (ec) return named;
    path = target.is_absolute() ? target : path.parent_path() / target;
  }
  return fs::is_symlink(fs::symlink_status(path, ec)) ? named : path.string();
}

}  // namespace

bool CheckOutputFile(const std::string& path, std::string* reason) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) {
    *reason = "it is a folder";
    return false;
  }
  if (fs::exists(status) && !fs::is_fifo(status)) {
    // Opened for writing and closed again, which changes nothing in it: permission bits alone
    // do not tell, for a file of the system's own (/proc) refuses even the superuser.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      *reason = SystemReason(errno);
      return false;
    }
    ::close(fd);
    if (!fs::is_regular_file(status)) return true;  // a device is written in place
  }
  if (fs::is_fifo(status)) return true;  // a pipe is written in place, once a reader is there
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (!fs::is_directory(folder, ec)) {
    *reason = "the folder " + folder.string() + " does not exist";
    return false;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    *reason = "the folder " + folder.string() + ": " + SystemReason(errno);
    return false;
  }
  return true;
}

bool CheckOutputFolder(const std::string& path, std::string* reason) {
  std::error_code ec;
  if (!fs::is_directory(path, ec)) {
    *reason = fs::exists(path, ec) ? "it is not a folder" : "there is no such folder";
    return false;
  }
  if (::access(path.c_str(), W_OK | X_OK) != 0) {
    *reason = SystemReason(errno);
    return false;
  }
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  for (const std::string& path : {a, b}) {
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_regular_file(status)) return false;
  }
  if (fs::equivalent(a, b, ec) && !ec) return true;
  const fs::path ca = fs::weakly_canonical(LinkTarget(a), ec);
  if (ec) return false;
  const fs::path cb = fs::weakly_canonical(LinkTarget(b), ec);
  return !ec && ca == cb;
}

bool WriteWholeFile(const std::string& named, std::string_view bytes, std::string* reason) {
  std::error_code ec;
  // A symbolic link is written through: its target gets the bytes and the link stays a link,
  // where a file renamed over the link's own name would replace it.
  const std::string path = LinkTarget(named);
  const fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) {
    *reason = "it is a folder";
    return false;
  }
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    // A device or a pipe: renaming a file over it would replace it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
      *reason = SystemReason(errno);
      return false;
    }
    return WriteAndClose(fd, bytes, reason);
  }
  const std::string part = path + ".part";
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) {
    *reason = SystemReason(errno);
    return false;
  }
  bool written = WriteAndClose(fd, bytes, reason);
  if (written && std::rename(part.c_str(), path.c_str()) != 0) {
    *reason = SystemReason(errno);
    written = false;
  }
  if (!written) ::unlink(part.c_str());
  return written;
}

}  // namespace koreal
