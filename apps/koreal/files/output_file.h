// The files a run writes (--state, --record, --screenshot) and the folder it writes pictures
// into (--shots): checked before the run begins, so that a path that cannot be written is said
// at once instead of losing what the run made at its end; and written whole or not at all.
#pragma once

#include <string>
#include <string_view>

namespace koreal {

// Whether the file at `path` can be written: its folder exists and may be written into, and the
// path is no folder and, when it exists, may be written. False with the reason in *reason:
// "the folder /x does not exist".
bool CheckOutputFile(const std::string& path, std::string* reason);
// Whether `path` is a folder that files may be made in; false with the reason.
bool CheckOutputFolder(const std::string& path, std::string* reason);
// Whether two paths name one regular file, there or to be made (through links, "./" and "..");
// a device or a pipe named twice is not one file, for each write to it stands alone.
bool SameFile(const std::string& a, const std::string& b);

// Writes `bytes` as the whole content of `path`. A regular file (or a new one) is written as
// PATH.part and renamed over PATH once every byte is on disk, so that a reader never sees half
// of it; a device or a pipe that is there is written directly. False with the reason when any
// of it fails, leaving neither a PATH.part nor a changed PATH behind. A symbolic link is
// written through to its target, and stays.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* reason);

}  // namespace koreal
