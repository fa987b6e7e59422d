// The host's inner state: registered models, libraries, forms and controls, and the hooks a
// program bound. Everything here belongs to the one Host of the process; the host services
// reach it through Host::Current().
#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/host_api.h"
#include "vbhost/host.h"
#include "win16/user.h"

namespace vbhost {

// A model the host accepted, with the control procedure it reaches through the model.
struct RegisteredModel {
  ModelView view;
  CTLPROC proc = nullptr;
  HINSTANCE library = 0;  // the library that was loading when it registered; 0 for the host's
  int liveControls = 0;
  // The window procedure of the model's parent class, which the default processing ends in
  // instead of DefWindowProc: the host's own controls are windows of the system's classes.
  WNDPROC parentProc = nullptr;
  // Click comes from the window's BN_CLICKED rather than the host's press and release.
  bool clickFromWindow = false;
  // Its controls never take the focus, so that Tab passes them by (a Label).
  bool neverFocused = false;
};

// The standard properties that the host keeps for a control itself.
struct StdValues {
  LONG backColor = 0x80000005;  // the window colour
  LONG foreColor = 0x80000008;  // the window text colour
  std::string tag;
  SHORT tabIndex = 0;
  SHORT tabStop = kHostTrue;
  SHORT mousePointer = 0;
  SHORT dragMode = 0;
  LONG dragIcon = 0;
  LONG helpContextID = 0;
  SHORT linkMode = 0;
  std::string linkItem;
  std::string linkTopic;
  SHORT linkTimeout = 50;
  std::string dataField;
  std::string dataSource;
  std::string fontName = "MS Sans Serif";
  float fontSize = 8.25f;
  SHORT fontBold = kHostTrue;
  SHORT fontItalic = kHostFalse;
  SHORT fontStrikethru = kHostFalse;
  SHORT fontUnderline = kHostFalse;
  HFONT font = 0;  // the font last sent with WM_SETFONT; the host owns it
};

struct Control {
  HCTL hctl = 0;
  std::string name;
  RegisteredModel* model = nullptr;
  HWND form = 0;
  HWND hwnd = 0;         // 0 until WM_NCCREATE, and again after WM_NCDESTROY
  HGLOBAL record = 0;    // movable, unlocked: it moves whenever the host runs
  FARPTR recordFar = 0;  // selector:0 of the record; the selector survives every move
  StdValues std;
  ULONG flags = 0;
  // The latest flags calls, in a ring of fixed size: flagsCallCount in all, the oldest kept one
  // at flagsCallCount % kKeptFlagsCalls once the ring is full.
  std::array<ControlFlagsCall, kKeptFlagsCalls> flagsCalls{};
  size_t flagsCallCount = 0;
  int32_t linkAdvises = 0;
  bool leftPressed = false;  // a left button went down on the control and has not come up
  HBRUSH backBrush = 0;      // of the BackColor it was made for, given with WM_CTLCOLOR
  LONG brushColour = 0;
  std::vector<EventHandler> handlers;  // by event index
};

struct Form {
  HWND hwnd = 0;
  std::vector<HCTL> controls;  // in creation order
};

struct Host::State {
  USHORT version = kHostVersion3;
  bool versionFixed = false;
  Mode mode = Mode::Run;
  bool strict = true;

  std::vector<std::unique_ptr<RegisteredModel>> models;
  std::vector<HINSTANCE> libraries;  // loaded, in order
  HINSTANCE loadingLibrary = 0;      // the library whose VBINITCC is running
  bool formClassRegistered = false;

  std::map<HCTL, std::unique_ptr<Control>> controls;
  mutable HCTL lastFound = 0;  // the control Find found last, while `controls` stands
  mutable Control* lastControl = nullptr;
  // The control of each window, by the window's handle: a handle is 16 bits, so the table is
  // bounded, and a message to any control finds its control without a search.
  std::vector<Control*> controlByWindow;
  std::map<HWND, Form> forms;
  HCTL nextHctl = 0x00010001;
  WORD nextChildId = 1;

  EventHandler sink;
  TraceHook trace;

  // What the design environment's own dialogs were asked for: the colour palette, the help.
  std::vector<PaletteOpening> paletteOpenings;
  std::vector<HostHelpRequest> hostHelp;

  // Live host strings, so that a handle that names none is refused rather than freed.
  std::set<HSZ> hszs;
  std::map<HLSTR, USHORT> hlstrs;  // and each one's length

  // The control of a handle; every message and host service looks its control up, and most
  // look up the one looked up last, which is kept until `controls` changes.
  Control* Find(HCTL hctl) { return FindControl(hctl); }
  const Control* Find(HCTL hctl) const { return FindControl(hctl); }
  Control* FindControl(HCTL hctl) const {
    if (hctl != 0 && hctl == lastFound) return lastControl;
    auto it = controls.find(hctl);
    if (it == controls.end()) return nullptr;
    lastFound = hctl;
    lastControl = it->second.get();
    return lastControl;
  }
  // Whoever adds a control to `controls` or takes one from it says so.
  void ControlsChanged() {
    lastFound = 0;
    lastControl = nullptr;
  }
  // The control of a window, which becomes the one found last, so that the message it is
  // about to get and the services that message calls find it without a search.
  Control* FindByWindow(HWND hwnd) {
    Control* c = hwnd < controlByWindow.size() ? controlByWindow[hwnd] : nullptr;
    if (c != nullptr) {
      lastFound = c->hctl;
      lastControl = c;
    }
    return c;
  }
  void BindWindow(HWND hwnd, Control* c) {
    if (hwnd >= controlByWindow.size()) controlByWindow.resize(size_t{hwnd} + 1, nullptr);
    controlByWindow[hwnd] = c;
  }
  void UnbindWindow(HWND hwnd) {
    if (hwnd < controlByWindow.size()) controlByWindow[hwnd] = nullptr;
  }
};

// The state of the host in this process, or nullptr when there is none.
Host::State* CurrentState();

// --- Shared steps, each in the file of its concern -------------------------------------------
// strict_moves.cpp: in strict mode, every live record to new memory.
void MoveRecordsIfStrict(Host::State& s);

// deliver.cpp: a message to the control procedure, after the strict moves and the trace.
LONG DeliverToControl(Host::State& s, HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp);

// own_models.cpp: the host's own Label and CommandButton, registered with every host.
void RegisterOwnModels(Host::State& s);
void UnregisterOwnModels(Host::State& s);
// The colours of a control that asks its form with WM_CTLCOLOR: its ForeColor on the context
// and a brush of its BackColor, which the host keeps; 0 for a control that has none.
HBRUSH ControlColours(Host::State& s, HWND child, HDC hdc);
// The form's part of a BN_CLICKED from one of its controls' windows: the control's Click.
void OnControlCommand(Host::State& s, HWND child, WORD code);
// The end of the default processing: the model's parent class, or DefWindowProc.
LRESULT PassOn(const Control* c, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// host_window.cpp: the window procedure of every control class and of forms.
LRESULT ControlWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
bool RegisterFormClass(Host::State& s);
void UnregisterFormClass(Host::State& s);
extern const char kFormClassName[];
// Frees what the host keeps for a control whose window is gone: record, font, bookkeeping.
void ReleaseControl(Host::State& s, HCTL hctl);

// property_set.cpp / property_get.cpp: the machinery, with the value as the control sees it
// (strings as far pointers, reals as IEEE bits).
// A string property reads as a new HSZ that belongs to the caller; 16-bit types sign-extended.
ERR SetPropertyRaw(Host::State& s, HCTL hctl, USHORT index, LONG value);
ERR GetPropertyRaw(Host::State& s, HCTL hctl, USHORT index, LONG* value);

// program_values.cpp: a program's value through the machinery, converted to and from the
// 32-bit form of the property's type (13 for a text that is no number, 6 for overflow).
ERR SetProgramValue(Host::State& s, HCTL hctl, USHORT index, const Value& value);
ERR GetProgramValue(Host::State& s, HCTL hctl, USHORT index, Value* value);
// The data type of a model's property, standard or custom; 0 when it has none.
BYTE PropertyType(const PropertyView& p);

// std_properties.cpp: the default processing of the property messages for standard indices.
ERR ApplyStdProperty(Host::State& s, Control& c, USHORT number, LONG value);
// A font made from the control's font properties and sent with WM_SETFONT.
ERR ApplyFont(Host::State& s, HCTL hctl);
ERR ReadStdProperty(Host::State& s, Control& c, USHORT number, LONG* slot);
// The data type, highest value and access of a standard property.
struct StdPropertyInfo {
  USHORT number;
  const char* name;
  BYTE dataType;
  BYTE enumMax;  // for DT_ENUM
  bool readOnly;
};
const StdPropertyInfo* FindStdProperty(USHORT number);

// fire_event.cpp: an event by index with its parameter block (4 bytes a parameter, in the
// reverse order of declaration); 0 when it ran. The events that the host raises itself pass
// 16-bit by-reference arguments; `args` receive what the handlers left in them.
ERR FireEventBlock(Host::State& s, HCTL hctl, USHORT index, FARPTR lpParams);
ERR FireStdEvent(Host::State& s, HCTL hctl, USHORT stdNumber, SHORT* args, int argCount);
// The event index of a standard event in the control's model, or -1.
int StdEventIndex(const Control& c, USHORT stdNumber);

// palette.cpp: the default processing of a property popup: the palette for a standard colour
// property (answer 1), nothing for any other (answer 0).
LONG OpenPopup(Host::State& s, const Control& c, USHORT index);

// host_help.cpp: the default processing of a help request: the host's own help (answer 0).
LONG OpenHostHelp(Host::State& s, HCTL hctl, USHORT request, LONG value);

// record_fields.cpp: a record field of a property's type.
void WriteRecordField(const Control& c, USHORT offset, BYTE dataType, LONG value);
LONG ReadRecordField(const Control& c, USHORT offset, BYTE dataType);
// The record's native address now; nullptr when it has none.
BYTE* RecordNow(const Control& c);

// host_strings.cpp: host strings made and read by the host itself.
HSZ MakeHsz(const std::string& text);
std::string HszText(HSZ hsz);
void FreeHsz(HSZ hsz);
HLSTR MakeHlstr(const std::string& text);
std::string HlstrText(HLSTR hlstr);
bool ReplaceHlstr(HLSTR hlstr, const std::string& text);
void FreeHlstr(HLSTR hlstr);

// Names of classes, properties, events and controls compare without regard to case.
bool SameName(std::string_view a, std::string_view b);

// Text of a far pointer to a NUL-terminated string; "" for null, nullopt for one longer than a
// host string holds.
std::optional<std::string> FarText(FARPTR p);

}  // namespace vbhost
