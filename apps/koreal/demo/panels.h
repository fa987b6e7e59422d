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
#include "design/session.h"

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
  // The designer whose toolbox and form the design view shows; none for the design view of a
  // script's form alone.
  void ShowDesigner(DesignSession* session) { session_ = session; }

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
  void DrawHelp(float height);
  // The designer's parts: the toolbox, the form's own properties, and the divider between the
  // property list and the help, which the person drags.
  void DrawToolbox(int zoom);
  void DrawDesignerBar();
  void DrawClosePrompt();
  void DrawTool(const Tool& tool, size_t index, float side);
  void DrawFormProperties(float height);
  void DrawDivider();
  void Place(const std::string& what);

  Scenario& scenario_;
  PanelModel& model_;
  ToolWindow& tools_;
  DesignView* design_;
  EventFilter filter_;  // the kinds of event the log shows
  DesignSession* session_ = nullptr;
  SDL_Rect column_{0, 0, 0, 0};   // where the panels are drawn this frame, window pixels
  size_t rowsDrawn_ = 0;          // the property list's rows in the last frame
  float helpLines_ = kHelpLines;  // the help pane's height, in lines of text
  static constexpr float kHelpLines = 4;
  // The text field being edited and what it holds, UTF-8.
  int editing_ = -1;
  bool appearing_ = false;  // a window appeared in the frame being drawn
  std::array<char, 2048> edit_{};
};

}  // namespace koreal::demo
