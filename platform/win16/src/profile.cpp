// WIN.INI reads and writes, served from the parsed file held in memory as Windows held it.
// A change made here (WriteProfileString, a new path) is in the copy at once. A change that
// another process makes to the file is seen from the first message retrieved after the
// platform learned of it: a watcher thread raises a count of news whenever the system tells of
// a change concerning the file, and a retrieved message compares that count with the one the
// copy has taken in (one load, no system call). Only then does the next read compare the
// file's stamp with the copy's (one stat) and reload the copy when they differ. Where the file
// cannot be watched, the stamp is compared after every retrieved message instead. A read that
// follows no such message touches no file and allocates nothing. The file is taken as bytes:
// no C locale is involved.
#include "profile.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "profile_edit.h"
#include "profile_file.h"
#include "profile_text.h"
#include "profile_watch.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace win16 {
namespace {

// The news the watcher has raised, and the news the copy has taken in; kUnfollowed while the
// file is not watched, which no count reaches, so that every retrieved message owes a look.
constinit std::atomic<uint64_t> gNews{0};
constexpr uint64_t kUnfollowed = ~uint64_t{0};
constinit uint64_t gSeen = kUnfollowed;

struct Profile {
  std::string path;
  bool loaded = false;      // the copy holds the file as it was at `state`
  bool checkOwed = false;   // news came, or a message was retrieved unwatched, since the last look
  bool copyIsFile = false;  // the copy holds the file's bytes whole, as they are on disk
  FileState state;
  ProfileWatch watch{&gNews};
  ProfileText copy;
  std::vector<char> scratch;  // the file's bytes as last read, reused from read to read
};

Profile& State() {
  static Profile profile;
  return profile;
}

// The copy while a read may take it as it stands: set by the read that brought it up to date,
// and cleared by every change that owes the next read a look at the file (news, a retrieved
// message while the file is not watched, a new path, a failed write). So a read in between
// tests one pointer and nothing else.
constinit const ProfileText* upToDate = nullptr;

// Watches the file (kept as it is while it holds) and takes in the news so far: whatever the
// system tells after this is news for the copy about to be taken. True when notifications
// were lost, so that the copy must be taken afresh.
bool Follow(Profile& p) {
  bool lost = false;
  const bool following = p.watch.Follow(p.path, &lost);
  gSeen = following ? gNews.load(std::memory_order_acquire) : kUnfollowed;
  return lost;
}

// Whether the bytes just read are the file whole.
bool Whole(const Profile& p) {
  return static_cast<off_t>(p.scratch.size()) == (p.state.stamp.present ? p.state.stamp.size : 0);
}

void Read(Profile& p) {
  p.state = ReadProfileFile(p.path, &p.scratch);
  p.copy.Assign(std::string_view(p.scratch.data(), p.scratch.size()));
  p.copyIsFile = Whole(p);
  p.loaded = true;
  p.checkOwed = false;
}

void Load(Profile& p) {
  Follow(p);
  Read(p);
}

// The look that news, or a retrieved message while the file is not watched, owes the file: the
// stamp, and while the copy's stamp is too young to tell a rewrite from none, the bytes.
void Check(Profile& p) {
  p.checkOwed = false;
  if (Follow(p) || !(StampOf(p.path) == p.state.stamp)) {
    Read(p);
    return;
  }
  if (p.state.settled) {
    // A rewrite that kept the stamp is not taken in, as Windows would not; the copy may
    // differ from the file from now on.
    p.copyIsFile = false;
    return;
  }
  p.state = ReadProfileFile(p.path, &p.scratch);
  std::string_view now(p.scratch.data(), p.scratch.size());
  if (now != p.copy.bytes()) p.copy.Assign(now);
  p.copyIsFile = Whole(p);
}

// The copy as a read must see it, brought up to date.
const ProfileText& Current() {
  Profile& p = State();
  if (!p.loaded) {
    // Without a WIN.INI the copy stays empty, and there is no file to stamp or to watch.
    if (!p.path.empty()) {
      Load(p);
    } else {
      gSeen = gNews.load(std::memory_order_acquire);
    }
  } else if (p.checkOwed) {
    Check(p);
  }
  upToDate = &p.copy;
  return p.copy;
}

[[gnu::always_inline]] inline const ProfileValue* LookUp(LPCSTR section, LPCSTR key) {
  if (section == nullptr || key == nullptr) return nullptr;
  const ProfileText* copy = upToDate;
  if (copy == nullptr) copy = &Current();
  return copy->Find(section, key);
}

// WriteProfileString's change: made to the file as it is on disk now, so that nothing another
// process wrote since the copy was taken is lost, and then held as the copy. While the watcher
// has told of no change since the copy was taken, the copy is the file as it is on disk, and
// the change is made to it; a change of a key the copy holds is made in place, the copy's
// index following it, and only the bytes that change are written. Else the file is read
// first, and the copy taken afresh from the edited text.
bool Write(std::string_view section, std::optional<std::string_view> key,
           std::optional<std::string_view> value) {
  Profile& p = State();
  if (p.path.empty()) return false;
  bool lost = false;
  const bool following = p.watch.Follow(p.path, &lost);
  p.watch.TakeQueued();
  const uint64_t news = gNews.load(std::memory_order_acquire);
  const bool copyIsFile = following && !lost && p.loaded && p.copyIsFile && news == gSeen;
  ProfileText::Edit edit{};
  std::string edited;
  size_t oldSize = 0;
  ChangedBytes changed{};
  const bool inPlace = copyIsFile && key && value && p.copy.Replace(section, *key, *value, &edit);
  if (inPlace) {
    oldSize = p.copy.bytes().size() - edit.added + edit.removed;
    changed = ChangedBytes{
        edit.at, edit.added == edit.removed ? edit.at + edit.added : p.copy.bytes().size()};
  } else {
    std::string_view base = p.copy.bytes();
    if (!copyIsFile) {
      if (!ReadWholeForRewrite(p.path, &p.scratch)) return false;
      base = std::string_view(p.scratch.data(), p.scratch.size());
    }
    edited = EditedProfile(base, section, key, value);
    oldSize = base.size();
    changed = ChangedBetween(base, edited);
  }
  const std::string_view bytes = inPlace ? p.copy.bytes() : std::string_view(edited);
  p.watch.BeginOwnWrite();
  FileState written;
  const bool whole = WriteProfileFile(p.path, bytes, oldSize, changed, &written);
  p.watch.EndOwnWrite();
  if (!whole) {
    p.loaded = false;  // whatever is on disk now, the next read takes it from there
    upToDate = nullptr;
    return false;
  }
  if (!inPlace) p.copy.Assign(edited);
  // What was news before the write is in the bytes it changed; news told while it was made
  // stays owed, and then the copy is no longer known to be the file.
  p.copyIsFile = gNews.load(std::memory_order_acquire) == news;
  gSeen = following ? news : kUnfollowed;
  p.state = written;
  p.loaded = true;
  p.checkOwed = false;
  return true;
}

}  // namespace

void SetWinIniPath(const char* path) {
  Profile& p = State();
  p.path = path == nullptr ? "" : path;
  if (p.path.empty()) p.watch.Forget();
  gSeen = kUnfollowed;
  p.loaded = false;
  p.checkOwed = false;
  p.copy.Clear();
  upToDate = nullptr;
}
const char* GetWinIniPath() {
  return State().path.c_str();
}

uint64_t WinIniNews() {
  return gNews.load(std::memory_order_acquire);
}

bool WaitForWinIniNews(uint64_t seen, int limitMs) {
  return State().watch.WaitForNews(seen, std::chrono::milliseconds(limitMs));
}

void NoteMessageRetrieved() {
  if (gNews.load(std::memory_order_acquire) == gSeen) return;
  State().checkOwed = true;
  upToDate = nullptr;
}

}  // namespace win16

INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size) {
  if (buffer == nullptr || size <= 0) return 0;
  const size_t room = static_cast<size_t>(size - 1);
  const char* from = "";
  size_t n = 0;
  if (const win16::ProfileValue* found = win16::LookUp(section, key)) {
    from = found->text.data();
    n = found->text.size() < room ? found->text.size() : room;
  } else if (defaultValue != nullptr) {
    from = defaultValue;
    n = strnlen(defaultValue, room);
  }
  for (size_t i = 0; i < n; ++i) buffer[i] = from[i];
  buffer[n] = '\0';
  return static_cast<INT>(n);
}

INT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue) {
  const win16::ProfileValue* found = win16::LookUp(section, key);
  return found == nullptr ? defaultValue : found->number;
}

BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value) {
  if (section == nullptr || !win16::IsWritableSectionName(section)) return FALSE;
  if (key != nullptr && !win16::IsWritableKeyName(key)) return FALSE;
  if (key != nullptr && value != nullptr && !win16::IsWritableValue(value)) return FALSE;
  std::optional<std::string_view> k;
  std::optional<std::string_view> v;
  if (key != nullptr) k = key;
  if (value != nullptr) v = value;
  return win16::Write(section, k, v) ? TRUE : FALSE;
}
