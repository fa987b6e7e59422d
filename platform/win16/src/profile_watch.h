// Word from the system that the WIN.INI file may have changed, taken by a thread of its own
// so that a retrieved message learns of it from one load of a count, not from a system call.
// The thread blocks on the system's notifications about the file's folder (a file of its name
// written, its attributes changed, made, removed, renamed in or out) and about the file itself
// (written or changed under any of its names), and raises the count of news for every batch
// in which one concerns the file. The notification descriptor and the thread are made once
// and kept for the program's life; a new path changes only what is watched.
//
// The layer's own writes are no news: between BeginOwnWrite and EndOwnWrite the notifications
// that the write itself makes (up to the close of the file, told once by each watch that
// covers it) are taken as the write's; whatever comes after is news again.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

struct inotify_event;

namespace win16 {

class ProfileWatch {
 public:
  // `news` is the count the thread raises; it outlives the watch.
  explicit ProfileWatch(std::atomic<uint64_t>* news) : news_(news) {}
  ~ProfileWatch();
  ProfileWatch(const ProfileWatch&) = delete;
  ProfileWatch& operator=(const ProfileWatch&) = delete;

  // Follows the file at `path` from now on (the same path again costs nothing while the watch
  // holds); false when it cannot be followed: a link at the path, which may be pointed
  // elsewhere without a word to any watch, something there that is no regular file, a folder
  // that cannot be watched, no notifications at all. The caller then compares the file's stamp
  // itself. `lostSince` is set when notifications were lost since the last call (the system's
  // queue overflowed, the folder went), so that nothing learned before can be trusted.
  bool Follow(const std::string& path, bool* lostSince = nullptr);
  // Watches nothing; the descriptor and the thread stay.
  void Forget();

  // Takes the notifications already queued, on the caller's thread: when it returns, the count
  // tells of every change made before the call.
  void TakeQueued();

  // Brackets the layer's own write of the file (after its bytes were read, around the open,
  // the writes and the close). BeginOwnWrite first takes what is queued, as news.
  void BeginOwnWrite();
  void EndOwnWrite();

  // Waits until the count differs from `seen`, for at most `limit` of real time; whether it
  // did. For tests and tools that change the file from outside and must know the layer knows.
  bool WaitForNews(uint64_t seen, std::chrono::milliseconds limit);

 private:
  bool StartLocked();
  void Run();
  void TakeLocked();
  // True when the notification concerns the file and is no part of an own write.
  bool IsNewsLocked(const inotify_event& e, std::string_view name);
  void ArmFileLocked();
  void DropFileLocked();
  void UnwatchLocked();

  std::atomic<uint64_t>* news_;
  std::mutex mutex_;
  std::condition_variable raised_;
  int fd_ = -1;    // the notifications, non-blocking
  int stop_ = -1;  // an event descriptor that ends the thread
  bool failed_ = false;
  std::thread thread_;
  std::string path_;
  std::string name_;  // the file's name in its folder
  int folderWatch_ = -1;
  int fileWatch_ = -1;
  bool lost_ = false;
  bool ownWrite_ = false;
  int closesOwed_ = 0;  // the own write's closes not yet told, one for each watch on the file
};

}  // namespace win16
