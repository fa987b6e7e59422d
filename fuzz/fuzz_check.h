// What a fuzz target does when a property it checks does not hold: it says which one and with
// what, then aborts, so that libFuzzer keeps the input as a crash and a replay fails.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

[[noreturn]] inline void Failed(const char* condition, const char* file, int line,
                                const std::string& detail) {
  std::fprintf(stderr, "%s:%d: property failed: %s\n  %s\n", file, line, condition, detail.c_str());
  std::fflush(stderr);
  std::abort();
}

// Shows a text with its bytes outside printable ASCII as \xNN, for a failure's detail.
inline std::string Shown(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7F && c != '"' && c != '\\') {
      out += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    }
  }
  return out + "\"";
}

}  // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                           \
  do {                                                                          \
    if (!(condition)) ::fuzz::Failed(#condition, __FILE__, __LINE__, (detail)); \
  } while (0)
