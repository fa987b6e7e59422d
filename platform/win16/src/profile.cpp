// WIN.INI reads. The file is read afresh at every call, so a rewrite takes effect at the next
// read however quickly it follows the last one. It is taken as bytes: names compare without
// regard to ASCII case, values pass through unchanged, and no C locale is involved.
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <string_view>
#include <vector>

#include "names.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace win16 {
namespace {

struct Profile {
  std::string path;
  std::vector<char> contents;  // reused from read to read
};

Profile& State() {
  static Profile profile;
  return profile;
}

bool ReadWholeFile(const std::string& path, std::vector<char>& out) {
  out.clear();
  if (path.empty()) return false;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0) {
      ::close(fd);
      return false;
    }
    if (n == 0) break;
    out.insert(out.end(), chunk, chunk + n);
  }
  ::close(fd);
  return true;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The value of `key` in `[section]`: the first such key of the first such section. False when
// the file, the section or the key is absent.
bool FindValue(std::string_view text, std::string_view section, std::string_view key,
               std::string_view* value) {
  bool inSection = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      size_t close = line.find(']');
      if (close == std::string_view::npos) continue;
      if (inSection) return false;  // the section ended without the key
      inSection = SameNameIgnoringCase(Trim(line.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    if (SameNameIgnoringCase(Trim(line.substr(0, eq)), key)) {
      *value = Trim(line.substr(eq + 1));
      return true;
    }
  }
  return false;
}

bool LookUp(LPCSTR section, LPCSTR key, std::string_view* value) {
  if (section == nullptr || key == nullptr) return false;
  Profile& p = State();
  if (!ReadWholeFile(p.path, p.contents)) return false;
  std::string_view text(p.contents.data(), p.contents.size());
  return FindValue(text, Trim(section), Trim(key), value);
}

}  // namespace

void SetWinIniPath(const char* path) {
  State().path = path == nullptr ? "" : path;
}
const char* GetWinIniPath() {
  return State().path.c_str();
}

}  // namespace win16

INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, INT size) {
  if (buffer == nullptr || size <= 0) return 0;
  std::string_view value;
  if (!win16::LookUp(section, key, &value)) {
    value = defaultValue == nullptr ? std::string_view() : std::string_view(defaultValue);
  }
  size_t n = value.size() < static_cast<size_t>(size - 1) ? value.size() : size - 1;
  for (size_t i = 0; i < n; ++i) buffer[i] = value[i];
  buffer[n] = '\0';
  return static_cast<INT>(n);
}

INT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue) {
  std::string_view value;
  if (!win16::LookUp(section, key, &value)) return defaultValue;
  size_t i = 0;
  bool negative = false;
  if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
    negative = value[i] == '-';
    ++i;
  }
  // 16-bit arithmetic, as the 16-bit routine does: the result wraps rather than overflows.
  uint16_t number = 0;
  for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
    number = static_cast<uint16_t>(number * 10u + static_cast<unsigned>(value[i] - '0'));
  }
  if (negative) number = static_cast<uint16_t>(0u - number);
  return static_cast<INT>(number);
}
