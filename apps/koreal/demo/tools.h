// What the tool panels do to the emulated world: assign a property, pick a colour in the host's
// palette, switch the locale, ask for help, clear the event log, read the selected control's
// properties. The panels are drawn while a message loop waits for input, where no program code
// may run; so each action is posted to a hidden window of the emulated world and done when a
// loop dispatches that message, as a tool window of the design environment would do it.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "demo/held_amounts.h"
#include "demo/locales.h"
#include "vbhost/host.h"

namespace koreal::demo {

class Recorder;

// One property of the selected control as the property list shows it.
struct PropertyRow {
  USHORT index = 0;
  std::string name;
  BYTE type = 0;  // DT_ value
  // Hidden from a design environment's property window, which never reads such a property by
  // itself (reading one may act: reading Undo restores the undo copy): read only when asked.
  bool hidden = false;
  bool read = false;                   // the value below is known
  std::vector<std::string> enumTexts;  // UTF-8
  ERR error = 0;                       // reading it failed with this
  vbhost::Value value;
};

struct HelpShown {
  std::string title;  // UTF-8; empty: nothing asked yet
  std::string text;
  std::string from;  // what asked for it
};

// What the panels show and the tools keep between frames.
struct PanelModel {
  // The form's controls by name, with what their Tag says they show.
  std::vector<std::pair<std::string, std::string>> controls;
  HCTL selected = 0;
  std::string selectedName;
  std::vector<PropertyRow> properties;
  // Hidden properties read on request, by index: kept until the selection changes.
  std::map<USHORT, std::pair<ERR, vbhost::Value>> hiddenReads;
  USHORT helpProperty = 0;  // the property F1 asks about
  bool helpPropertyChosen = false;
  size_t locale = 0;
  // Where the locale switch's entries were drawn, window pixels (x, y, width, height), so that
  // a test can click them.
  std::vector<std::array<int, 4>> localePlaces;
  // Where the panels last drew what else a test may click, the same way, by what it is:
  // "property:NAME" (a row of the property list), "value:NAME" (its value's editor),
  // "choice:TEXT" and "colour:NAME" (the entries of an open drop-down or palette), and
  // "properties" (the part of the list where its rows show, below its headers).
  std::map<std::string, std::array<int, 4>> places;
  std::string status;  // the last action's outcome, UTF-8
  HelpShown help;
  size_t helpRequestsSeen = 0;
  // In the designer: the form itself is selected, and its own properties are listed.
  bool formSelected = false;
  // The window was closed with unsaved changes: the panels ask whether to save them.
  bool closeAsked = false;
  // The answer: 0 save, 1 discard, 2 cancel; none yet.
  std::optional<int> closeAnswer;
};

struct SetProperty {
  HCTL hctl;
  USHORT index;
  vbhost::Value value;
};
struct PickColor {
  HCTL hctl;
  std::string property;
  ULONG colour;
};
struct SwitchLocale {
  size_t index;
};
struct AskHelp {
  HCTL hctl;
  USHORT property;
};
struct ClearEvents {};
struct ListControls {};
struct ReadProperties {
  HCTL hctl;
};
struct ReadHidden {
  HCTL hctl;
  USHORT index;
};
// The demo's own business that needs the host (writing the state file).
struct Call {
  std::function<void()> run;
};
// A change the designer makes to the form; the panels show it when it is done.
struct Edit {
  std::function<void()> run;
};
using Action = std::variant<SetProperty, PickColor, SwitchLocale, AskHelp, ClearEvents,
                            ListControls, ReadProperties, ReadHidden, Call, Edit>;

// How the designer assigns what the property list sets and picks, so that undo can take it
// back: an assignment, and a colour picked through the host's palette (its error, or the
// palette's outcome).
using Assigner = std::function<ERR(HCTL hctl, USHORT index, const vbhost::Value& value)>;
using ColourPicker =
    std::function<vbhost::ColorPick(HCTL hctl, const std::string& property, ULONG colour)>;

class ToolWindow {
 public:
  // `events`: the log of the events fired, which the panels show and ClearEvents empties.
  ToolWindow(vbhost::Host& host, std::vector<std::string>& events, PanelModel& model,
             std::vector<DemoLocale> locales, Recorder* recorder);
  ~ToolWindow();
  ToolWindow(const ToolWindow&) = delete;
  ToolWindow& operator=(const ToolWindow&) = delete;

  // Makes the hidden window; after the host exists, before any action.
  bool Create();
  void Destroy();
  void Post(Action action);
  // An assignment of the property list's, posted as the others.
  void PostSet(HCTL hctl, USHORT index, vbhost::Value value);
  const std::vector<DemoLocale>& locales() const { return locales_; }
  // Whether actions wait to be done, their messages in the queue; how many were ever posted.
  bool busy() const { return !pending_.empty(); }
  uint64_t posts() const { return posts_; }
  // Called when an action other than a Call was done, so that the panels are drawn again.
  void OnDone(std::function<void()> done) { done_ = std::move(done); }

  // The control's name, as a scenario names it.
  std::string NameOf(HCTL hctl) const;

  // The designer's way of assigning, in place of the host's own; empty functions for the
  // host's.
  void AssignThrough(Assigner assign, ColourPicker pick) {
    assign_ = std::move(assign);
    pick_ = std::move(pick);
  }

 private:
  static LRESULT Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
  void RunNext();
  void Run(const SetProperty& a);
  void Run(const PickColor& a);
  void Run(const SwitchLocale& a);
  void Run(const AskHelp& a);
  void Run(const ClearEvents& a);
  void Run(const ListControls& a);
  void Run(const ReadProperties& a);
  void Run(const ReadHidden& a);
  void Run(const Call& a);
  void Run(const Edit& a);
  void Record(const std::string& lua);
  void RecordLocale(const DemoLocale& locale);
  // An assignment as a statement, kept from stopping the scenario when the host refused it.
  void RecordAssignment(const std::string& lua, ERR err);

  vbhost::Host& host_;
  std::vector<std::string>& events_;
  PanelModel& model_;
  std::vector<DemoLocale> locales_;
  Recorder* recorder_;
  HWND hwnd_ = 0;
  std::deque<Action> pending_;
  uint64_t posts_ = 0;
  std::function<void()> done_;
  HeldAmounts held_;  // what the locale switch gave each box
  Assigner assign_;
  ColourPicker pick_;
};

// A property value as a Lua literal.
std::string LuaValue(const vbhost::Value& v);
// A property value as the list shows it, UTF-8: enumerations by their text, booleans as
// True and False, colours in hexadecimal.
std::string ShownValue(const PropertyRow& row);

}  // namespace koreal::demo
