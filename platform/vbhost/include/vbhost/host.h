// The host's program API: what a C++ program, a test or the scenario runner does with the host.
// It loads control libraries, makes forms and controls the way the host loads a saved form,
// reads and sets properties by name through the same machinery as a program's statement,
// binds event handlers and observes what the host did.
//
// One host lives at a time in a process, because the control library reaches it through the
// plain host services of contracts/host_api.h, which carry no host argument. Construct a Host,
// use it, and let it go: its destructor destroys what is left of its forms and unloads its
// libraries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "contracts/host_api.h"
#include "win16/messages.h"
#include "win16/types.h"

// What libvbhost exports to programs besides the host services.
#define VBHOST_EXT __attribute__((visibility("default")))

struct MSG;

namespace vbhost {

// --- Errors ----------------------------------------------------------------------------------
// The host's error numbers, as a program sees them. 0 is success.
constexpr ERR kErrNone = 0;
constexpr ERR kErrOverflow = 6;
constexpr ERR kErrTypeMismatch = 13;
constexpr ERR kErrOutOfMemory = 7;
constexpr ERR kErrOutOfStringSpace = 14;  // a string longer than kMaxHostString
constexpr ERR kErrNotAnArray = 343;
constexpr ERR kErrInvalidValue = kErrInvalidPropertyValue;  // 380
constexpr ERR kErrCantSetAtRunTime = 382;
constexpr ERR kErrReadOnly = 383;
constexpr ERR kErrWriteOnly = 394;
constexpr ERR kErrNoSuchProperty = 438;

// --- Values ----------------------------------------------------------------------------------
// The longest string the host holds, in characters: a program's string, a string property, a
// host string.
constexpr size_t kMaxHostString = 0xFFFE;

// A property value or event argument: integers (shorts, longs, booleans as -1/0, enumerations,
// and colours, which read as their unsigned 32-bit value such as 0x80000005), reals, strings
// (single-byte Windows-1252 text).
using Value = std::variant<int64_t, double, std::string>;

enum class Mode : USHORT { Design = kModeDesign, Run = kModeRun, Break = kModeBreak };

// --- Decoded model views ---------------------------------------------------------------------
// One entry of a model's property list.
struct PropertyView {
  USHORT index = 0;
  bool standard = false;
  USHORT stdNumber = 0;  // the host's standard number, for a standard entry
  std::string name;      // the custom name, or the standard property's name
  // PROPINFO fields, for a custom entry; a standard entry has its usual type in dataType.
  ULONG flags = 0;
  BYTE dataType = 0;  // DT_ value
  USHORT offset = 0;
  BYTE dataInfo = 0;
  LONG defaultValue = 0;
  std::vector<std::string> enumTexts;
  BYTE enumMax = 0;

  bool Has(ULONG flag) const { return (flags & flag) != 0; }
};

// One entry of a model's event list.
struct EventView {
  USHORT index = 0;
  bool standard = false;
  USHORT stdNumber = 0;
  std::string name;
  // EVENTINFO fields for a custom event; for a standard one the usual parameters.
  USHORT paramWords = 0;
  std::vector<USHORT> paramTypes;       // ET_ values, in declaration order
  std::string profile;                  // "Cancel As Integer, InvalidText As String"
  std::vector<std::string> paramNames;  // taken from the profile, in declaration order
  ULONG flags = 0;
};

// A registered model, decoded by its version: a version 1 model has no valueProperty, a version
// 1 or 2 model no controlVersion.
struct VBHOST_EXT ModelView {
  FARPTR farModel = 0;  // where the library keeps it
  HANDLE module = 0;    // the instance handle it was registered with
  USHORT version = 0;
  ULONG flags = 0;
  FARPROC ctlProc = 0;
  USHORT classStyle = 0;
  ULONG windowStyle = 0;
  USHORT extraBytes = 0;
  USHORT toolboxBitmap = 0;
  std::string defaultName;
  std::string className;
  std::string parentClassName;  // empty for none
  BYTE defaultProperty = 0;
  BYTE defaultEvent = 0;
  std::optional<BYTE> valueProperty;
  std::optional<USHORT> controlVersion;
  std::vector<PropertyView> properties;
  std::vector<EventView> events;

  // By name, case-insensitively as a program names them; nullptr when the model has none.
  const PropertyView* FindProperty(std::string_view name) const;
  const EventView* FindEvent(std::string_view name) const;
};

// What a library's VBGETMODELINFO answers for one host version, decoded.
struct ModelInfoView {
  USHORT version = 0;
  std::vector<ModelView> models;
};

// Decodes the model at a far pointer without registering it; false (with a reason) when it is
// not readable.
VBHOST_EXT bool DecodeModel(FARPTR lpModel, ModelView* out, std::string* error);

// The name of a standard property or event by the host's standard number ("" when unknown).
VBHOST_EXT std::string_view StdPropertyName(USHORT number);
VBHOST_EXT std::string_view StdEventName(USHORT number);

// --- Events ----------------------------------------------------------------------------------
// One argument of a fired event; a handler may change `value` and, for a by-reference argument,
// the control sees the change when the handler returns.
struct EventArg {
  std::string name;  // as declared: "Cancel", "KeyAscii"
  USHORT type = 0;   // ET_I2 or ET_HLSTR
  Value value;       // int64_t for ET_I2 (16-bit range), std::string for ET_HLSTR
};

struct VBHOST_EXT FiredEvent {
  HCTL hctl = 0;
  std::string control;  // the control's name ("Amount")
  USHORT index = 0;     // in the model's event list
  std::string event;    // "InvalidSetText"
  std::vector<EventArg> args;

  // The argument of that name; nullptr when the event has none.
  EventArg* Arg(std::string_view name);
  const EventArg* Arg(std::string_view name) const;
};

using EventHandler = std::function<void(FiredEvent& ev)>;

// --- Observations ----------------------------------------------------------------------------
// What the trace hook sees: each event as it is fired (before handlers run) and each message
// the host delivers to a control procedure.
struct TraceEntry {
  enum class Kind { Event, Message };
  Kind kind = Kind::Message;
  HCTL hctl = 0;
  HWND hwnd = 0;
  USHORT msg = 0;  // Message
  USHORT wp = 0;
  LONG lp = 0;
  const FiredEvent* event = nullptr;  // Event; valid during the call only
};
using TraceHook = std::function<void(const TraceEntry& entry)>;

// A VBSetControlFlags call as the control made it.
struct ControlFlagsCall {
  ULONG mask = 0;
  ULONG value = 0;
};
// How many of a control's latest flags calls the host keeps for Host::ControlFlagsCalls.
constexpr size_t kKeptFlagsCalls = 64;

// A saved property of a form: the name and the value stored with it.
struct SavedProperty {
  std::string name;
  Value value;
};

// Why Host::AddControl made no control: the reason, and for a saved property that was refused
// (by the control, or by the host as no position or no property of the class) its position
// among the saved properties as given and the error number; -1 and 0 for anything else.
struct AddFailure {
  std::string reason;
  int saved = -1;
  ERR error = 0;
};

// The host's colour palette, opened by the default processing of a property popup for a
// standard colour property (BackColor, ForeColor): for which control and property index.
struct PaletteOpening {
  HCTL hctl = 0;
  USHORT property = 0;
};

// What the property window's drop-down and colour pick came to (Host::PickColor).
struct ColorPick {
  ERR error = 0;               // 438 for a property the model lacks; else the assignment's error
  LONG answer = 0;             // the control's answer to the popup request
  bool paletteOpened = false;  // the host's palette opened for this request and assigned
};

// A help request that the control left to the host's own help (VBM_HELP in the default
// processing). The control's own help requests go to the display runtime instead.
struct HostHelpRequest {
  HCTL hctl = 0;
  BYTE kind = 0;   // 1 property, 2 event, 3 the control
  BYTE index = 0;  // of the property or event
  LONG value = 0;  // the long parameter as the control passed it on
};

// What a link partner got from VBM_LINKGIVEDATA (Host::LinkRequest).
struct LinkGiven {
  LONG answer = 0;      // 0 when the control handed over its data
  LONG size = 0;        // the size the control wrote into the link record
  DWORD blockSize = 0;  // the size of the block it handed over; 0 for none
  std::string bytes;    // the whole block as it came
  std::string text;     // the block's text, up to its first NUL
};

struct LiveCount {
  std::string kind;  // "global blocks", "windows", "host strings", ...
  int32_t count = 0;
};

// --- The host --------------------------------------------------------------------------------
class VBHOST_EXT Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  // The host in this process, or nullptr.
  static Host* Current();

  // Settings. The version is fixed once the first library is loaded (false after that, or for
  // a version other than 0x0100, 0x0200, 0x0300). Default 0x0300, run mode, strict on.
  bool SetVersion(USHORT version);
  USHORT Version() const;
  void SetMode(Mode mode);
  Mode GetMode() const;
  // In strict mode every live record moves at each host entry that can run code and before
  // every message delivered to a control procedure.
  void SetStrict(bool strict);
  bool Strict() const;

  // Libraries. Load: LoadLibrary, then VBINITCC(version, run-time flag); 0 with a reason when
  // the file does not load, lacks VBINITCC, or VBINITCC answers 0. Unload: VBTERMCC, then
  // FreeLibrary; its models are forgotten. A library with live controls does not unload.
  HINSTANCE LoadControlLibrary(const std::string& path, std::string* error = nullptr);
  bool UnloadControlLibrary(HINSTANCE library);
  // The models a library registered, in order.
  std::vector<const ModelView*> ModelsOf(HINSTANCE library) const;
  // Calls the library's VBGETMODELINFO for a version and decodes the answer.
  std::optional<ModelInfoView> QueryModelInfo(HINSTANCE library, USHORT version,
                                              std::string* error = nullptr) const;
  const ModelView* FindModel(std::string_view className) const;
  // Every model the host knows, its own (Label, CommandButton) first, then the libraries' in
  // the order they registered: what a toolbox shows.
  std::vector<const ModelView*> Models() const;

  // Forms: a top-level window with a caption and a client size in pixels.
  HWND CreateForm(std::string_view caption, SHORT width, SHORT height);
  // Destroys the form's controls, then its window.
  void DestroyForm(HWND form);
  // The forms alive, by handle.
  std::vector<HWND> Forms() const;

  // A control, made as the host loads a saved form: record, window of the model's class at the
  // rectangle of the saved Left, Top, Width and Height (pixels), VBM_INITIALIZE, the other saved
  // properties in property-index order, VBM_LOADED, VBM_CREATED. 0 with a reason on failure
  // (unknown class, a name in use, a saved property refused).
  HCTL AddControl(HWND form, std::string_view className, std::string_view name,
                  const std::vector<SavedProperty>& saved = {}, std::string* error = nullptr);
  HCTL AddControl(HWND form, std::string_view className, std::string_view name,
                  const std::vector<SavedProperty>& saved, AddFailure* failure);
  // DestroyWindow (WM_DESTROY, WM_NCDESTROY), then the record is freed.
  void DestroyControl(HCTL hctl);

  // Lookups, which run nothing and move nothing.
  HCTL FindControl(std::string_view name) const;
  std::string ControlName(HCTL hctl) const;
  HWND ControlHwnd(HCTL hctl) const;
  HWND ControlForm(HCTL hctl) const;
  const ModelView* ControlModel(HCTL hctl) const;
  std::vector<HCTL> Controls() const;               // in creation order
  std::vector<HCTL> FormControls(HWND form) const;  // the form's, in creation order

  // Properties by name or index, as a program's statement: booleans read -1/0; a refused value
  // answers 380; unknown names 438. Integers and reals convert to the property's type; a
  // string given for a number must read as one (else 13).
  ERR SetProperty(HCTL hctl, std::string_view name, const Value& value);
  ERR GetProperty(HCTL hctl, std::string_view name, Value* value);
  ERR SetPropertyByIndex(HCTL hctl, USHORT index, const Value& value);
  ERR GetPropertyByIndex(HCTL hctl, USHORT index, Value* value);

  // Events. A handler per control and event name, and one sink that sees every fired event
  // after the control's own handler (the scenario runner binds Control_Event functions there).
  // An empty function removes the handler.
  void OnEvent(HCTL hctl, std::string_view event, EventHandler handler);
  void SetEventSink(EventHandler sink);
  void SetTraceHook(TraceHook hook);

  // The form's part of the keyboard, for a program's message loop to call before it
  // translates and dispatches each message, as a form's loop does: Tab and Shift+Tab move the
  // focus in TabIndex order among the form's controls whose TabStop is on and that are enabled
  // and visible, unless the control's dialog code asks for Tab. True when the message was the
  // form's: it goes no further.
  bool TakeFormKey(const MSG& m);

  // A raw message to the control's window, as SendMessage does; a string goes by far pointer to
  // a NUL-terminated copy that lives for the call.
  LONG Send(HCTL hctl, UINT msg, WPARAM wp, LPARAM lp);
  LONG Send(HCTL hctl, UINT msg, WPARAM wp, std::string_view text);

  // The record as it is now. Reads never move it.
  std::vector<BYTE> RecordBytes(HCTL hctl) const;
  // A little-endian field of width 1, 2 or 4 (sign-extended), or an IEEE single.
  std::optional<int32_t> RecordInt(HCTL hctl, USHORT offset, int width) const;
  std::optional<float> RecordReal(HCTL hctl, USHORT offset) const;
  // The record's far pointer (selector:0 of its block) and the native address it maps to now.
  FARPTR RecordFar(HCTL hctl) const;
  const void* RecordNative(HCTL hctl) const;

  // What the control told the host: its flags (VBSetControlFlags), the data-changed bit among
  // them, its most recent flags calls in order (the last kKeptFlagsCalls, so that a control
  // changed at every keystroke costs the host no memory beyond them), and the number of link
  // advises.
  ULONG ControlFlags(HCTL hctl) const;
  bool DataChanged(HCTL hctl) const;
  std::vector<ControlFlagsCall> ControlFlagsCalls(HCTL hctl) const;
  int32_t LinkAdvises(HCTL hctl) const;
  void ClearObservations(HCTL hctl);

  // The property window, as the design environment's user works it. PickColor asks the control
  // for the popup of the named property (VBM_PROPPOPUP with its index), as the drop-down button
  // does; when the host's palette opened for that request, the picked colour is assigned to the
  // property the palette was opened for, through the same machinery as a program's assignment
  // (which the control may redirect). The default processing answers a popup with 1 when it
  // opened the palette and 0 when the host has no popup for the property, in any mode.
  ColorPick PickColor(HCTL hctl, std::string_view property, ULONG colour);
  std::vector<PaletteOpening> PaletteOpenings() const;  // oldest first
  void ClearPaletteOpenings();

  // The requests for the host's own help, oldest first, and their clearing.
  std::vector<HostHelpRequest> HostHelpRequests() const;
  void ClearHostHelpRequests();

  // The link partner's side of a conversation with a control, in the clipboard's formats.
  // LinkFormats asks VBM_LINKFORMATS for the format at each position of the control's list
  // (the long parameter's low word) until it answers 0. LinkRequest asks for the data
  // (VBM_LINKGIVEDATA); the block the control hands over is the host's: it is read and freed
  // here, and a nonzero answer means no data. LinkPoke hands the control a text
  // (VBM_LINKTAKEDATA) in a block of the host's that lives for the call; nullopt when the host
  // has no memory for it. The link advises are counted by LinkAdvises above.
  std::vector<USHORT> LinkFormats(HCTL hctl);
  LinkGiven LinkRequest(HCTL hctl, USHORT format = CF_TEXT);
  std::optional<LONG> LinkPoke(HCTL hctl, std::string_view text, USHORT format = CF_TEXT);

  // Every live object count of the platform and the host ("host strings" among them).
  static std::vector<LiveCount> LiveCounts();
  static int32_t LiveHostStrings();

  // The implementation, reached by the host services.
  struct State;
  State& state() { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

}  // namespace vbhost
