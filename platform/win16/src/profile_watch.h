// Word from the system that the WIN.INI file may have changed, so that the check a retrieved
// message owes costs one read of pending notifications instead of a stat of the path: the
// file is watched for writes, changes of its attributes, its removal and its renaming, and its
// folder for a file of its name appearing, being renamed away or removed.
#pragma once

#include <string>

namespace win16 {

class ProfileWatch {
 public:
  ProfileWatch() = default;
  ~ProfileWatch();
  ProfileWatch(const ProfileWatch&) = delete;
  ProfileWatch& operator=(const ProfileWatch&) = delete;

  // Watches the file at `path` as it is now (or its folder alone when it is absent); false when
  // the system cannot watch it (no notifications, a link, a folder that cannot be watched),
  // and then the caller compares stamps at every check as before.
  bool Watch(const std::string& path);
  void Stop();
  bool active() const { return fd_ >= 0; }

  // Takes the notifications that came since the last call: true when one of them may concern
  // the file (or some were lost), false when none does. Never blocks.
  bool MayHaveChanged();
  // Whether the watch no longer follows the file at the path (the file was removed or renamed,
  // notifications were lost): it must be set up again before it can be trusted.
  bool lost() const { return lost_; }

 private:
  int fd_ = -1;
  bool lost_ = false;
  int fileWatch_ = -1;
  int folderWatch_ = -1;
  std::string name_;  // the file's name in its folder
};

}  // namespace win16
