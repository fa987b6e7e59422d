// `koreal demo --state FILE`: what the form holds, written as JSON when the demo ends and each
// time it gets SIGUSR1, so that a test can read the values back through the host instead of
// from pixels: each control's Text and ValueReal, the events fired, the beeps, the [intl]
// section, the clipboard's text.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace koreal {
class Scenario;
}

namespace koreal::demo {

// A JSON string for a text of Windows-1252 bytes, and for one already in UTF-8.
std::string JsonString(const std::string& bytes);
std::string JsonUtf8(const std::string& utf8);

// What the tool panels show, for the state file.
struct PanelsState {
  std::string locale;  // the switch's choice
  // The switch's entries: label, and where they were drawn (x, y, width, height).
  std::vector<std::pair<std::string, std::array<int, 4>>> locales;
  int zoom = 1;
  std::string selected;   // the design view's selected control, empty for none
  std::string helpTitle;  // the help topic shown, empty for none (UTF-8)
  std::string helpFrom;   // what asked for it
};

// The state as JSON; `serial` counts the writes.
std::string StateJson(Scenario& scenario, int serial, const PanelsState& panels);

// Writes it to the file whole (through a scratch file renamed over it, so that a reader never
// sees half of it), or for "-" as one line on standard output; false when it cannot.
bool WriteStateFile(const std::string& path, const std::string& json);

}  // namespace koreal::demo
