// The design view's logic, apart from its drawing: what a click on the form selects, how the
// property list shows and edits each property of the selected control (enumerations by their
// texts, booleans as True and False, colours through the host's palette, everything else as
// typed text), which property F1 asks about, and the help topic the runtime resolved. Every
// change to the emulated world goes to the tool window as an action, done when a message loop
// dispatches it, where the host may run code.
#pragma once

#include <string>
#include <vector>

#include "demo/tools.h"
#include "vbhost/host.h"

namespace koreal::demo {

// How the property list edits a row's value.
enum class Editor {
  Unread,  // hidden from the property window: read only when asked
  Failed,  // reading it failed: the error is shown, nothing edits it
  // It does not apply to this control (Index, of a control in no control array): the value is
  // left blank, as the host's property window leaves it, and nothing edits it.
  NotApplicable,
  Choice,  // a drop-down of texts: an enumeration's, or False and True
  Colour,  // the host's palette
  Text,    // typed, and read by the host as a program's assignment of a text would be
};

Editor EditorFor(const PropertyRow& row);
// The drop-down's texts, in the order of their values; empty for a row without one.
std::vector<std::string> Choices(const PropertyRow& row);
// Which of them the value is; -1 for none.
int CurrentChoice(const PropertyRow& row);

class DesignView {
 public:
  DesignView(vbhost::Host& host, PanelModel& model, ToolWindow& tools);

  // The designer's click on the form, on the window `hwnd`: selects the control of that window
  // (none for the form itself) and has its properties read. The control hears nothing of it.
  void Select(HWND hwnd);
  // A property chosen in the list: the one F1 asks about.
  void Choose(USHORT property);
  // F1: the help on the chosen property, as the control resolves it.
  void AskHelpOnChosen();
  // The property list follows the selected control: its properties are read again when
  // something drew since the last read, at most once per kFollowGap.
  void Follow(DWORD now);
  static constexpr DWORD kFollowGap = 150;  // milliseconds

  // The editors' assignments: the drop-down's choice, a colour picked in the palette, a text
  // entered (UTF-8); and the read of a hidden property, asked for.
  void PickChoice(const PropertyRow& row, int choice);
  void PickColour(const PropertyRow& row, ULONG colour);
  void EnterText(const PropertyRow& row, const std::string& utf8);
  void ReadHiddenValue(const PropertyRow& row);

  // Takes note of a help request that the runtime resolved since the last look: the topic it
  // opens and what asked for it. True when there was one.
  bool TakeNewHelp();

 private:
  vbhost::Host& host_;
  PanelModel& model_;
  ToolWindow& tools_;
  DWORD readAt_ = 0;
  uint64_t drawsAtRead_ = 0;
};

}  // namespace koreal::demo
