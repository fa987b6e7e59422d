// The tool panels beside the form: the event log (newest first), the locale switch, and in the
// design view the property list of the selected control and the help it asked for. Drawn with
// Dear ImGui each frame from what the demo knows; what the user does in them goes to the design
// view's logic or becomes an action of the tool window.
#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <string>
#include <vector>

#include "demo/event_log.h"
#include "demo/tools.h"
#include "design/design_view.h"

namespace koreal {
class Scenario;
}

namespace koreal::demo {

struct PanelStatus {
  std::string focus;  // the control with the focus
  int beeps = 0;
  int zoom = 1;
  std::string recording;  // the file being recorded, or empty
};

class ToolPanels {
 public:
  // `design`: the design view's logic, whose property list and help the panels show; nullptr
  // for the run view.
  ToolPanels(Scenario& scenario, PanelModel& model, ToolWindow& tools, DesignView* design);

  // The panels for one frame, in the tools' column. True when a window of theirs appeared in
  // it (a drop-down, the palette, the property list), which shows only from the next frame.
  bool Draw(const SDL_Rect& panel, const PanelStatus& status);
  // The event log's lines as it shows them, newest first, UTF-8: those the filter lets through.
  std::vector<std::string> LogShown();

 private:
  void DrawHeader(const PanelStatus& status);
  void DrawControls();
  void DrawEvents(float height);
  void DrawLocales();
  void DrawProperties(float height);
  void DrawValue(const PropertyRow& row);
  void DrawChoice(const PropertyRow& row);
  void DrawColour(const PropertyRow& row);
  void DrawText(const PropertyRow& row);
  void DrawHelp();
  void Place(const std::string& what);

  Scenario& scenario_;
  PanelModel& model_;
  ToolWindow& tools_;
  DesignView* design_;
  EventFilter filter_;  // the kinds of event the log shows
  // The text field being edited and what it holds, UTF-8.
  int editing_ = -1;
  bool appearing_ = false;  // a window appeared in the frame being drawn
  std::array<char, 2048> edit_{};
};

}  // namespace koreal::demo
