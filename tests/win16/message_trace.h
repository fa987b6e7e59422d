// A record of messages as windows receive them, compared with an expected sequence; a
// mismatch prints both sequences whole.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "win16/user.h"

namespace w16test {

// Turns messages into readable lines: Trace collects them with a window's name in front, and
// ExpectSequence compares a list of such lines with the expected one, using Joined to print both.
inline std::string MessageName(UINT msg) {
  static const std::map<UINT, std::string> kNames = {
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_MOVE, "WM_MOVE"},
      {WM_SIZE, "WM_SIZE"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_SETTEXT, "WM_SETTEXT"},
      {WM_GETTEXT, "WM_GETTEXT"},
      {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
      {WM_NCCREATE, "WM_NCCREATE"},
      {WM_NCDESTROY, "WM_NCDESTROY"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_CHAR, "WM_CHAR"},
      {WM_TIMER, "WM_TIMER"},
      {WM_PAINT, "WM_PAINT"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_USER, "WM_USER"},
  };
  auto it = kNames.find(msg);
  if (it != kNames.end()) return it->second;
  // WM_USER itself was found in the table, so the offset is at least 1: 0x0403 gives "WM_USER+3".
  if (msg > WM_USER) return "WM_USER+" + std::to_string(msg - WM_USER);
  // Only values below WM_USER get here, so "0x", four digits and the end mark take 7 of the 8
  // bytes.
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%04X", msg);
  return hex;
}

struct Trace {
  std::map<HWND, std::string> names;
  std::vector<std::string> seen;

  void Record(HWND hwnd, UINT msg) {
    // Looked up with find, so an unnamed window shows as "?" without being added to names.
    auto it = names.find(hwnd);
    seen.push_back((it != names.end() ? it->second : "?") + " " + MessageName(msg));
  }
};

inline std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "  " + l + "\n";
  return out;
}

// A mismatch does not stop the test, so its cleanup still runs.
inline void ExpectSequence(const std::vector<std::string>& seen,
                           const std::vector<std::string>& expected) {
  EXPECT_EQ(seen, expected) << "expected:\n" << Joined(expected) << "seen:\n" << Joined(seen);
}

}  // namespace w16test
