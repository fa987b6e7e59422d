// `koreal demo --state FILE`: what the form holds, written as JSON when the demo ends and each
// time it gets SIGUSR1, so that a test can read the values back through the host instead of
// from pixels: each control's Text and ValueReal, the events fired, the beeps, the [intl]
// section, the clipboard's text; in the design view every property of the selected control,
// read through the host, and the property list as it shows them.
#pragma once

#include <array>
#include <map>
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

// What the designer shows, for the state file: where the toolbox's buttons and the form are
// in window pixels, each control's class, name and rectangle, the selection, the mode, the
// file and whether the form has unsaved changes.
struct DesignerState {
  bool on = false;   // a designer is at work
  std::string mode;  // "design" or "run"
  std::string file;  // the form file, empty for none
  bool dirty = false;
  std::string title;  // the window's title
  std::string form;   // the form's name
  std::string caption;
  std::array<int, 4> formAt{};  // the form's client area, window pixels (x, y, width, height)
  int formWidth = 0;            // its client size, the form's own pixels
  int formHeight = 0;
  struct ToolAt {
    std::string name;  // the class it makes, "Pointer" for the pointer
    std::array<int, 4> at;
    bool chosen;
    int bitmap;  // the model's toolbox bitmap id, whose pictures the button shows; 0 for none
  };
  std::vector<ToolAt> tools;
  struct ControlAt {
    std::string className;
    std::string name;
    std::array<int, 4> rect;  // Left, Top, Width, Height in the form's pixels
  };
  std::vector<ControlAt> controls;
  std::string selected;  // empty: the form
  std::string problem;   // what the last change came to, empty when it went well
};
std::string DesignerJson(const DesignerState& d);

// What the tool panels show, for the state file.
struct PanelsState {
  std::string locale;  // the switch's choice
  // The switch's entries: label, and where they were drawn (x, y, width, height).
  std::vector<std::pair<std::string, std::array<int, 4>>> locales;
  int zoom = 1;
  // The size the window is laid out for: the one the window system last gave it.
  std::array<int, 2> window{0, 0};
  std::string selected;   // the design view's selected control, empty for none
  std::string helpTitle;  // the help topic shown, empty for none (UTF-8)
  std::string helpFrom;   // what asked for it
  std::string status;     // the outcome of the panels' last action (UTF-8)
  std::string chosen;     // the property chosen in the list, which F1 asks about; empty for none
  // The property list's rows as it shows them: each name with its value's text (UTF-8).
  std::vector<std::pair<std::string, std::string>> shown;
  // Where the panels last drew what a test may click, by what it is (PanelModel::places).
  std::map<std::string, std::array<int, 4>> places;
  // Whether the panels show all the demo knows, so that what they drew stays where it is until
  // the next input: no frame owed, no report or action waiting to be shown.
  bool settled = false;
  // The event log's lines as the panels show them, newest first (UTF-8), and the characters
  // of Windows-1252 their font cannot show.
  std::vector<std::string> log;
  std::string glyphsMissing;
  // Where the panels saw the mouse in their last frame, window pixels; (-1, -1) off the window.
  std::array<int, 2> pointer{-1, -1};
  DesignerState designer;
  // The tools' column, window pixels (x, y, width, height): all the panels draw in.
  std::array<int, 4> column{};
};

// The state as JSON; `serial` counts the writes.
std::string StateJson(Scenario& scenario, int serial, const PanelsState& panels);

// Writes it to the file whole (through a scratch file renamed over it, so that a reader never
// sees half of it, and no scratch file is left when it fails), or for "-" as one line on
// standard output; false with the reason when it cannot.
bool WriteStateFile(const std::string& path, const std::string& json, std::string* reason);

}  // namespace koreal::demo
