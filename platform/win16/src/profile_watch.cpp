#include "profile_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace win16 {
namespace {

constexpr uint32_t kFileEvents =
    IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVE_SELF | IN_DELETE_SELF;
// The folder tells of its files by name: what is written into them, and their coming and going.
constexpr uint32_t kFolderEvents = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE |
                                   IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF |
                                   IN_MOVE_SELF;
constexpr uint32_t kFolderGone = IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT;

}  // namespace

ProfileWatch::~ProfileWatch() {
  if (thread_.joinable()) {
    const uint64_t one = 1;
    while (::write(stop_, &one, sizeof one) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  if (fd_ >= 0) ::close(fd_);
  if (stop_ >= 0) ::close(stop_);
}

bool ProfileWatch::StartLocked() {
  if (fd_ >= 0) return true;
  if (failed_) return false;
  fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  stop_ = ::eventfd(0, EFD_CLOEXEC);
  if (fd_ < 0 || stop_ < 0) {
    if (fd_ >= 0) ::close(fd_);
    if (stop_ >= 0) ::close(stop_);
    fd_ = stop_ = -1;
    failed_ = true;
    return false;
  }
  thread_ = std::thread([this] { Run(); });
  return true;
}

void ProfileWatch::Run() {
  for (;;) {
    pollfd fds[2] = {{fd_, POLLIN, 0}, {stop_, POLLIN, 0}};
    const int n = ::poll(fds, 2, -1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 || fds[1].revents != 0) return;
    std::lock_guard<std::mutex> lock(mutex_);
    TakeLocked();
  }
}

void ProfileWatch::UnwatchLocked() {
  DropFileLocked();
  if (folderWatch_ >= 0) ::inotify_rm_watch(fd_, folderWatch_);
  folderWatch_ = -1;
  path_.clear();
  name_.clear();
  lost_ = false;
  ownWrite_ = false;
}

void ProfileWatch::DropFileLocked() {
  if (fileWatch_ >= 0) ::inotify_rm_watch(fd_, fileWatch_);
  fileWatch_ = -1;
}

// The watch on the file itself, on whatever file the path names now.
void ProfileWatch::ArmFileLocked() {
  DropFileLocked();
  struct stat st {};
  if (::lstat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return;
  fileWatch_ = ::inotify_add_watch(fd_, path_.c_str(), kFileEvents | IN_DONT_FOLLOW);
}

bool ProfileWatch::Follow(const std::string& path, bool* lostSince) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (lostSince != nullptr) *lostSince = lost_;
  if (folderWatch_ >= 0 && !lost_ && path == path_) return true;
  if (fd_ >= 0) UnwatchLocked();
  struct stat st {};
  const bool present = ::lstat(path.c_str(), &st) == 0;
  if (path.empty() || (present && !S_ISREG(st.st_mode)) || !StartLocked()) return false;
  const size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  folderWatch_ = ::inotify_add_watch(fd_, folder.c_str(), kFolderEvents | IN_ONLYDIR);
  if (folderWatch_ < 0) return false;
  path_ = path;
  name_ = slash == std::string::npos ? path : path.substr(slash + 1);
  ArmFileLocked();
  return true;
}

void ProfileWatch::Forget() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (fd_ >= 0) UnwatchLocked();
}

void ProfileWatch::TakeQueued() {
  std::lock_guard<std::mutex> lock(mutex_);
  TakeLocked();
}

void ProfileWatch::BeginOwnWrite() {
  std::lock_guard<std::mutex> lock(mutex_);
  TakeLocked();
  if (folderWatch_ < 0) return;
  ownWrite_ = true;
  closesOwed_ = 1 + (fileWatch_ >= 0 ? 1 : 0);
}

void ProfileWatch::EndOwnWrite() {
  std::lock_guard<std::mutex> lock(mutex_);
  TakeLocked();
  if (ownWrite_) {
    // The write's own close was not told by every watch: what was told cannot be sorted out.
    ownWrite_ = false;
    news_->fetch_add(1, std::memory_order_release);
    raised_.notify_all();
  }
  // A file the write made is watched from now on.
  if (folderWatch_ >= 0 && fileWatch_ < 0) ArmFileLocked();
}

bool ProfileWatch::WaitForNews(uint64_t seen, std::chrono::milliseconds limit) {
  std::unique_lock<std::mutex> lock(mutex_);
  return raised_.wait_for(lock, limit,
                          [&] { return news_->load(std::memory_order_acquire) != seen; });
}

bool ProfileWatch::IsNewsLocked(const inotify_event& e, std::string_view name) {
  if ((e.mask & IN_Q_OVERFLOW) != 0) {
    lost_ = true;
    return true;
  }
  const bool onFolder = folderWatch_ >= 0 && e.wd == folderWatch_;
  const bool onFile = fileWatch_ >= 0 && e.wd == fileWatch_;
  if (onFolder && e.len == 0) {
    if ((e.mask & kFolderGone) == 0) return false;
    // The folder went, or was renamed: the path may name anything now.
    if ((e.mask & IN_IGNORED) != 0) folderWatch_ = -1;
    lost_ = true;
    return true;
  }
  if (onFile && (e.mask & IN_IGNORED) != 0) {
    fileWatch_ = -1;  // the file is gone; its folder tells the rest
    return false;
  }
  if (!onFile && !(onFolder && name == name_)) return false;
  if (onFile && (e.mask & IN_MOVE_SELF) != 0) DropFileLocked();  // it is elsewhere now
  if (onFolder && (e.mask & (IN_DELETE | IN_MOVED_FROM)) != 0) DropFileLocked();
  if (ownWrite_) {
    if ((e.mask & IN_CLOSE_WRITE) != 0 && --closesOwed_ == 0) ownWrite_ = false;
    return false;
  }
  // A file of the name came: the one the path names from now on.
  if (onFolder && (e.mask & (IN_CREATE | IN_MOVED_TO)) != 0) ArmFileLocked();
  return true;
}

void ProfileWatch::TakeLocked() {
  if (fd_ < 0) return;
  bool news = false;
  alignas(inotify_event) char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // EAGAIN: nothing more is queued
    for (ssize_t at = 0; at < n;) {
      inotify_event e;
      std::memcpy(&e, buffer + at, sizeof e);
      // The kernel pads a name with NULs within its length.
      const char* text = buffer + at + sizeof e;
      const std::string_view name(text, e.len == 0 ? 0 : strnlen(text, e.len));
      if (IsNewsLocked(e, name)) news = true;
      at += static_cast<ssize_t>(sizeof e + e.len);
    }
  }
  if (!news) return;
  news_->fetch_add(1, std::memory_order_release);
  raised_.notify_all();
}

}  // namespace win16
