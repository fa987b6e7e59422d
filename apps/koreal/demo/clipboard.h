// The window system's clipboard and the emulated one's CF_TEXT, bridged both ways: a text
// copied elsewhere can be pasted into the form, and one copied in the form pasted elsewhere.
#pragma once

#include <optional>
#include <string>

namespace koreal::demo {

class ClipboardBridge {
 public:
  // When the window system's text changed since the two last agreed, it becomes the emulated
  // clipboard's CF_TEXT; the text put there (Windows-1252), or nothing.
  std::optional<std::string> Import();
  // When the emulated CF_TEXT changed since the two last agreed, the window system gets it.
  void Export();

 private:
  std::string systemText_;  // UTF-8, as the window system last had it
  std::string ownText_;     // CF_TEXT, as the emulated clipboard last had it
};

}  // namespace koreal::demo
