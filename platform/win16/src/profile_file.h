// The WIN.INI file on disk: its bytes, and the stamp that tells whether it has changed since.
#pragma once

#include <sys/types.h>

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace win16 {

// What tells one state of the file from another without reading it: which file the path
// names (device and inode), its size and its modification time to the nanosecond. An absent
// file has a stamp too, equal to every other absent file's.
struct FileStamp {
  bool present = false;
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
};
bool operator==(const FileStamp& a, const FileStamp& b);

// The stamp of the file at `path` now: one stat.
FileStamp StampOf(const std::string& path);

// Whether a later rewrite of the file is sure to change the stamp of the state just read or
// written. File systems stamp a modification with a clock that moves in ticks (the kernel's
// tick, or whole seconds where stamps have no nanoseconds), so a rewrite of the same size
// within the tick of the stamp can leave the stamp as it was. Until that tick has passed, a
// copy of the file is compared by its bytes, not by its stamp.
struct FileState {
  FileStamp stamp;
  bool settled = false;
};

// The file's bytes and the state they were read in; an absent or unreadable file gives no
// bytes and an absent stamp. Only the first kMaxProfileBytes count. `bytes` keeps its capacity.
constexpr size_t kMaxProfileBytes = size_t{16} << 20;
FileState ReadProfileFile(const std::string& path, std::vector<char>* bytes);

// The file's bytes whole, for a rewrite: an absent file gives none; false when something is at
// the path that cannot be read whole (no regular file, no right to read it, beyond
// kMaxProfileBytes), which a rewrite would destroy.
bool ReadWholeForRewrite(const std::string& path, std::vector<char>* bytes);

// Where two texts differ: `from` is the length of what they begin with alike; when they are of
// one length, `to` is where what they end with alike begins, else the new text's end.
struct ChangedBytes {
  size_t from;
  size_t to;
};
ChangedBytes ChangedBetween(std::string_view before, std::string_view after);

// Makes the file hold `bytes`, in place, so that it keeps its identity, owner and rights: the
// file holding `oldSize` bytes that differ from these only in `changed`, only those are written
// (and the file cut to its new length when it shrinks); a file of another length than that
// is written whole, and an absent one made. It is never emptied first, which would make the
// file system write out the new bytes at once, as after a file replaced by truncation. False
// when it cannot be written whole. `state` is the written file's.
bool WriteProfileFile(const std::string& path, std::string_view bytes, size_t oldSize,
                      ChangedBytes changed, FileState* state);

}  // namespace win16
