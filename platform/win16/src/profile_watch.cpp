/*
 * Puts two inotify watches on one descriptor, one on the file and one on its folder, then drains
 * their events to tell whether the file may differ. Watch begins with Stop, so it starts from a
 * new descriptor. MayHaveChanged tells events apart by watch number, and the lost mark it sets
 * stays until the next Stop or Watch.
 */
#include "profile_watch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace win16 {
namespace {

constexpr uint32_t kFileEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;
constexpr uint32_t kFolderEvents = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE;

}  // namespace

ProfileWatch::~ProfileWatch() {
  Stop();
}

// Closing the descriptor drops both watches and any events still unread.
void ProfileWatch::Stop() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  lost_ = false;
  fileWatch_ = -1;
  folderWatch_ = -1;
}

bool ProfileWatch::Watch(const std::string& path) {
  Stop();
  struct stat st {};
  const bool present = ::lstat(path.c_str(), &st) == 0;
  // A link may be pointed elsewhere without a word to either watch.
  if (path.empty() || (present && !S_ISREG(st.st_mode))) return false;
  const size_t slash = path.rfind('/');
  // The slash is kept, so "/win.ini" gives the folder "/" and not an empty path.
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  name_ = slash == std::string::npos ? path : path.substr(slash + 1);
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd_ < 0) return false;
  folderWatch_ = ::inotify_add_watch(fd_, folder.c_str(), kFolderEvents | IN_ONLYDIR);
  if (present) fileWatch_ = ::inotify_add_watch(fd_, path.c_str(), kFileEvents | IN_DONT_FOLLOW);
  // An absent file leaves fileWatch_ at -1 without failing; one that vanishes after lstat fails
  // here.
  if (folderWatch_ < 0 || (present && fileWatch_ < 0)) {
    Stop();
    return false;
  }
  return true;
}

bool ProfileWatch::MayHaveChanged() {
  // Without a watch nothing can be ruled out.
  if (fd_ < 0) return true;
  bool changed = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EAGAIN: nothing more is pending
    for (ssize_t at = 0; at < n;) {
      inotify_event e;
      std::memcpy(&e, buffer + at, sizeof e);
      const char* name = buffer + at + sizeof e;
      // The kernel ends a name with NUL padding within its length.
      if (e.wd == fileWatch_ || (e.mask & IN_Q_OVERFLOW) != 0) {
        changed = true;
        if ((e.mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_MOVE_SELF | IN_DELETE_SELF)) != 0) {
          lost_ = true;
        }
      } else if (e.wd == folderWatch_ && e.len > 0 && name_ == name) {
        changed = true;
      } else if (e.wd == folderWatch_ && (e.mask & IN_IGNORED) != 0) {
        changed = true;
        lost_ = true;
      }
      // The length counts the name's padding: a 16-byte header with len 16 moves on by 32.
      at += static_cast<ssize_t>(sizeof e + e.len);
    }
  }
  return changed;
}

}  // namespace win16
