// Reading, writing and stamping the WIN.INI file with the system's own calls: a whole file in
// few calls, and one stat to tell whether it changed.
#include "profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace win16 {
namespace {

constexpr long kNanosPerSecond = 1000000000L;

int64_t Nanos(const timespec& t) {
  return int64_t{t.tv_sec} * kNanosPerSecond + t.tv_nsec;
}

FileStamp StampFrom(const struct stat& st) {
  FileStamp s;
  s.present = true;
  s.device = st.st_dev;
  s.inode = st.st_ino;
  s.size = st.st_size;
  s.modified = st.st_mtim;
  return s;
}

int64_t RealNanos() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return Nanos(now);
}

// How long after a stamp's time a rewrite may still get the same stamp: the tick of the clock
// that stamps files, with room to spare, or two seconds for a file system that keeps whole
// seconds (or pairs of them).
int64_t StampTick(const FileStamp& stamp) {
  if (stamp.modified.tv_nsec == 0) return 2 * kNanosPerSecond;
  timespec tick{};
  if (clock_getres(CLOCK_REALTIME_COARSE, &tick) != 0) return kNanosPerSecond;
  return 2 * Nanos(tick);
}

// `before` is the time just before the stamp was taken: a write after it is stamped no earlier
// than the tick it falls in.
bool Settled(const FileStamp& stamp, int64_t before) {
  if (!stamp.present) return true;  // a file that appears changes the stamp
  return before - Nanos(stamp.modified) > StampTick(stamp);
}

}  // namespace

bool operator==(const FileStamp& a, const FileStamp& b) {
  if (a.present != b.present) return false;
  if (!a.present) return true;
  return a.device == b.device && a.inode == b.inode && a.size == b.size &&
         a.modified.tv_sec == b.modified.tv_sec && a.modified.tv_nsec == b.modified.tv_nsec;
}

FileStamp StampOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return FileStamp{};
  return StampFrom(st);
}

FileState ReadProfileFile(const std::string& path, std::vector<char>* bytes) {
  bytes->clear();
  FileState state;
  const int64_t before = RealNanos();
  // Without blocking, so that a path that names a pipe cannot hold the program up.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    state.settled = true;
    return state;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    state.settled = true;
    return state;
  }
  size_t want = st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
  if (want > kMaxProfileBytes) want = kMaxProfileBytes;
  bytes->resize(want);
  size_t got = 0;
  while (got < want) {
    ssize_t n = ::read(fd, bytes->data() + got, want - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;  // the file grew shorter while it was read: the stamp will tell
    got += static_cast<size_t>(n);
  }
  ::close(fd);
  bytes->resize(got);
  state.stamp = StampFrom(st);
  state.settled = Settled(state.stamp, before);
  return state;
}

bool ReadWholeForRewrite(const std::string& path, std::vector<char>* bytes) {
  FileState state = ReadProfileFile(path, bytes);
  if (!state.stamp.present) return ::access(path.c_str(), F_OK) != 0 && errno == ENOENT;
  return static_cast<off_t>(bytes->size()) == state.stamp.size;
}

ChangedBytes ChangedBetween(std::string_view before, std::string_view after) {
  // Block by block with memcmp, then byte by byte within the block that differs.
  constexpr size_t kBlock = 256;
  const size_t shorter = std::min(before.size(), after.size());
  size_t from = 0;
  while (from + kBlock <= shorter && std::memcmp(&before[from], &after[from], kBlock) == 0) {
    from += kBlock;
  }
  while (from < shorter && before[from] == after[from]) ++from;
  size_t to = after.size();
  if (before.size() == after.size()) {
    while (to - from >= kBlock &&
           std::memcmp(&before[to - kBlock], &after[to - kBlock], kBlock) == 0) {
      to -= kBlock;
    }
    while (to > from && before[to - 1] == after[to - 1]) --to;
  }
  return ChangedBytes{from, to};
}

bool WriteProfileFile(const std::string& path, std::string_view bytes, size_t oldSize,
                      ChangedBytes changed, FileState* state) {
  const int64_t before = RealNanos();
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  struct stat st {};
  bool whole = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  if (whole && static_cast<off_t>(oldSize) != st.st_size) changed = ChangedBytes{0, bytes.size()};
  size_t put = changed.from;
  while (whole && put < changed.to) {
    ssize_t n = ::pwrite(fd, bytes.data() + put, changed.to - put, static_cast<off_t>(put));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) whole = false;
    if (n > 0) put += static_cast<size_t>(n);
  }
  if (whole && st.st_size > static_cast<off_t>(bytes.size())) {
    whole = ::ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  }
  whole = whole && ::fstat(fd, &st) == 0;
  if (::close(fd) != 0) whole = false;
  if (!whole) return false;
  state->stamp = StampFrom(st);
  state->settled = Settled(state->stamp, before);
  return true;
}

}  // namespace win16
