// Files read and written whole. A write goes to a temporary file in the target's folder, is
// flushed to the disk, and is renamed over the target: a reader, a crash or a full disk sees
// the old file or the new one, never a part of either.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "vbhost/form_file.h"

namespace vbhost {
namespace {

bool Fail(std::string* error, std::string reason) {
  if (error != nullptr) *error = std::move(reason);
  return false;
}

std::string SystemError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

// The permissions a new file gets: what the process's mask leaves of rw-rw-rw-.
mode_t NewFileMode() {
  mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

bool ReadFileWhole(const std::string& path, std::string* bytes, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(error, SystemError("cannot be read"));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Fail(error, "is not a file");
  }
  std::string out;
  char buffer[65536];
  while (true) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = SystemError("cannot be read");
      ::close(fd);
      return Fail(error, why);
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  *bytes = std::move(out);
  return true;
}

bool WriteFileWhole(const std::string& path, std::string_view bytes, std::string* error) {
  if (path.empty()) return Fail(error, "no file name");
  // The file a link names is the one written, so that the link stays; a name that stands for
  // anything but a file (a folder, a device, a pipe) is refused, for the rename would put a
  // plain file in its place, and a device replaced so stays replaced.
  std::error_code ec;
  std::filesystem::path target(path);
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) {
    std::filesystem::path resolved = std::filesystem::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  const std::filesystem::file_status status = std::filesystem::status(target, ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    return Fail(error, path + ": is not a file");
  }
  std::string folder = target.has_parent_path() ? target.parent_path().string() : ".";
  std::string temp = folder + "/." + target.filename().string() + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return Fail(error, SystemError(path + ": no temporary file in " + folder));
  struct stat existing {};
  mode_t mode = ::stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : NewFileMode();
  bool ok = WriteAll(fd, bytes) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
  std::string why = ok ? std::string() : SystemError(path + ": the temporary file was not written");
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = SystemError(path + ": the temporary file was not written");
  }
  if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    why = SystemError(path + ": the temporary file was not renamed over it");
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return Fail(error, why);
  }
  // The rename itself reaches the disk with the folder.
  int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace vbhost
