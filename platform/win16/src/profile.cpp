// WIN.INI reads and writes, served from the parsed file held in memory as Windows held it.
// A change made here (WriteProfileString, a new path) is in the copy at once. A change that
// another process makes to the file is noticed once a message has been retrieved from the
// queue: the first read after it takes the system's notifications about the file (one read of
// what is pending), and only when one may concern the file compares the file's stamp with the
// copy's (one stat) and reloads the copy when they differ. Where the file cannot be watched,
// the stamp is compared at every such read. A read that follows no retrieved message touches
// no file and allocates nothing. The file is taken as bytes: no C locale is involved.
#include "profile.h"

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

struct Profile {
  std::string path;
  bool loaded = false;     // the copy holds the file as it was at `state`
  bool checkOwed = false;  // a message was retrieved since the copy was last compared
  FileState state;
  ProfileWatch watch;  // set up before each load, so that no change after it goes unnoticed
  ProfileText copy;
  std::vector<char> scratch;  // the file's bytes as last read, reused from read to read
};

Profile& State() {
  static Profile profile;
  return profile;
}

// The copy while a read may take it as it stands: set by the read that brought it up to date,
// and cleared by every change that owes the next read a look at the file (a retrieved message,
// a new path, a failed write). So a read in between tests one pointer and nothing else.
constinit const ProfileText* upToDate = nullptr;

void Load(Profile& p) {
  p.watch.Watch(p.path);
  p.state = ReadProfileFile(p.path, &p.scratch);
  p.copy.Assign(std::string_view(p.scratch.data(), p.scratch.size()));
  p.loaded = true;
  p.checkOwed = false;
}

// The check that a retrieved message owes: the notifications, then the stamp; while the copy's
// stamp is too young to tell a rewrite from none, the bytes.
void Check(Profile& p) {
  p.checkOwed = false;
  const bool watched = p.watch.active();
  if (watched && !p.watch.MayHaveChanged() && p.state.settled) return;
  if (!(StampOf(p.path) == p.state.stamp) || (watched && p.watch.lost())) {
    Load(p);
    return;
  }
  if (p.state.settled) return;
  p.state = ReadProfileFile(p.path, &p.scratch);
  std::string_view now(p.scratch.data(), p.scratch.size());
  if (now != p.copy.bytes()) p.copy.Assign(now);
}

// The copy as a read must see it, brought up to date.
const ProfileText& Current() {
  Profile& p = State();
  if (!p.loaded) {
    // Without a WIN.INI the copy stays empty, and there is no file to stamp.
    if (!p.path.empty()) Load(p);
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
// process wrote since the copy was taken is lost, and then held as the copy.
bool Write(std::string_view section, std::optional<std::string_view> key,
           std::optional<std::string_view> value) {
  Profile& p = State();
  if (p.path.empty() || !ReadWholeForRewrite(p.path, &p.scratch)) return false;
  std::string edited =
      EditedProfile(std::string_view(p.scratch.data(), p.scratch.size()), section, key, value);
  FileState written;
  if (!WriteProfileFile(p.path, edited, &written)) {
    p.loaded = false;  // whatever is on disk now, the next read takes it from there
    upToDate = nullptr;
    return false;
  }
  // Set up afresh: the file may be new, and the notifications of this very write are no news.
  p.watch.Watch(p.path);
  p.state = written;
  p.copy.Assign(edited);
  p.loaded = true;
  p.checkOwed = false;
  return true;
}

}  // namespace

void SetWinIniPath(const char* path) {
  Profile& p = State();
  p.path = path == nullptr ? "" : path;
  p.watch.Stop();
  p.loaded = false;
  p.checkOwed = false;
  p.copy.Clear();
  upToDate = nullptr;
}
const char* GetWinIniPath() {
  return State().path.c_str();
}

void NoteMessageRetrieved() {
  Profile& p = State();
  p.checkOwed = p.loaded && !p.path.empty();
  if (p.checkOwed) upToDate = nullptr;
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
