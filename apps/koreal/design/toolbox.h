// The designer's toolbox: the pointer, the host's own Label and CommandButton, and a button for
// every control class that the loaded libraries registered, each drawn from the toolbox bitmap
// in its module's resources as the host derives the ids from the model's bitmap id (the base id
// the button up, the next one the button pressed). One tool is chosen at a time; the pointer
// selects and arranges, the others draw a control of their class.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "vbhost/host.h"

namespace koreal::demo {

// A picture of the toolbox: 0x00RRGGBB a pixel, the top row first.
struct ToolPicture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

// The toolbox bitmap of that id in the module's resources, as a 1, 4 or 8 bits a pixel device
// independent bitmap; false with the reason when there is none or it does not read as one.
bool ReadToolPicture(HINSTANCE module, WORD id, ToolPicture* out, std::string* error = nullptr);

// The ids the host derives from a model's toolbox bitmap id.
constexpr WORD kPictureUp = 0;
constexpr WORD kPicturePressed = 1;

enum class ToolKind { Pointer, HostControl, LibraryControl };

struct Tool {
  ToolKind kind = ToolKind::Pointer;
  std::string className;  // empty for the pointer
  std::string label;      // what the button says it makes
  WORD bitmap = 0;        // the model's toolbox bitmap id; 0 for the host's own
  ToolPicture up;         // the library's pictures; empty for the host's own
  ToolPicture pressed;
};

class Toolbox {
 public:
  // The host's own classes, offered when the host knows them.
  static constexpr const char* kHostClasses[] = {"Label", "CommandButton"};

  // The tools for the host as it stands: the pointer, then every model the host knows, its own
  // controls first and then the libraries' in the order they registered.
  void Build(const vbhost::Host& host);

  const std::vector<Tool>& tools() const { return tools_; }
  size_t chosen() const { return chosen_; }
  const Tool& Chosen() const { return tools_[chosen_]; }
  // Chooses a tool; the pointer for one that is not there.
  void Choose(size_t index) { chosen_ = index < tools_.size() ? index : 0; }
  void ChoosePointer() { chosen_ = 0; }
  // The tool of a class; its index, or the pointer's (0) when no tool makes it.
  size_t Find(const std::string& className) const;

 private:
  std::vector<Tool> tools_{Tool{}};
  size_t chosen_ = 0;
};

}  // namespace koreal::demo
