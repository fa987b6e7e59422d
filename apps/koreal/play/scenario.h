// One run of `koreal play`: the Lua state, the host, the script as input source, the checks
// and what the run observed. The bindings reach it through the Lua registry.
#pragma once

#include <lua.hpp>

#include <sys/types.h>

#include <array>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "play/script_source.h"
#include "vbhost/host.h"

namespace koreal {

class SignalText;

// How long a run may take, in seconds of real time, unless --timeout says otherwise: far more
// than any scenario needs, far less than a CI job may take.
constexpr double kDefaultTimeLimit = 300;
constexpr double kLongestTimeLimit = 86400;

struct PlayOptions {
  std::string script;
  std::string winIni;    // the WIN.INI the scenario starts from; empty for none
  std::string locale;    // a locale whose [intl] values are set in it, "fr-FR"; empty for none
  std::string shotsDir;  // where screenshot() writes; empty: a temporary folder of its own
  bool trace = false;
  bool quiet = false;      // no summary line at the end
  USHORT hostVersion = 0;  // the host version libraries are loaded under; 0: the host's default
  // The command that runs the scenario, as its messages begin: "koreal play", "koreal demo".
  std::string command = "koreal play";
  double timeLimit = kDefaultTimeLimit;
  // Set by `koreal demo`: the window system's input source, which takes over from the script
  // (asking it first while it runs). The run is then on the real clock and goes on after the
  // script has ended, until the window quits.
  win16::InputSource* window = nullptr;
};

// Exit statuses of a run.
constexpr int kAllHeld = 0;
constexpr int kCheckFailed = 1;
constexpr int kScriptFailed = 2;

class Scenario {
 public:
  explicit Scenario(PlayOptions options);
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  int Run();

  static Scenario& Of(lua_State* L);
  vbhost::Host& host() { return *host_; }
  ScriptSource& source() { return source_; }
  const PlayOptions& options() const { return options_; }
  const std::string& winIniPath() const { return winIni_; }

  // The Lua thread that runs now: the script's coroutine, or the main thread when a message
  // loop outside the script fired an event.
  lua_State* current() const { return current_; }

  void CheckHeld();
  void CheckFailed(lua_State* L, const std::string& what);
  // The folder screenshot() writes into: --shots, else a temporary folder made at the first
  // screenshot and named on standard error; empty when none could be made.
  const std::string& ShotsFolder();
  // An error of the script or of an event procedure: reported, and the run ends with status 2.
  void ReportError(const std::string& message);

  // The ways a run ends before the script does (scenario_end.cpp). Each removes the run's
  // scratch folder and ends the process at once: os.exit(code), whose status never hides a
  // failed check or a script error; a general protection fault; the time limit.
  [[noreturn]] void Exit(int code);
  [[noreturn]] void EndNow(int status);
  // The ends that come from outside the script (scenario_signals.cpp): a signal, which ends
  // the process as that signal does, and memory that ran out. Each ends the process groups of
  // os.execute's commands and removes the scratch folder, with what a signal handler may do.
  void EndBySignal(int signal);
  [[noreturn]] void EndOutOfMemory();
  void EndChildren() const;
  void RemoveScratchNow() const;
  // os.execute ran its command in a process group of its own: ended with the run if the run
  // ends before the script does.
  void NoteChildGroup(pid_t group);
  // "file.lua:12: " for the script line that runs now, or that the script waits at; "" when
  // no script code has run.
  // `innermost`, when given, is the thread to look in first: one of the script's own coroutines.
  std::string ScriptPosition(lua_State* innermost = nullptr) const;

  // Runs message loops for the script: yields when the script's coroutine called, otherwise
  // (an event procedure) runs a nested loop until the wish is met.
  int WaitFor(lua_State* L, DWORD ms);
  int Pump(lua_State* L);
  int AfterInput(lua_State* L);
  // As AfterInput, and until the event procedures that the keys fired have returned.
  int AfterKeys(lua_State* L);
  // Whether the script may set the clock now: only from its own code, not an event
  // procedure, while the main loop waits for it and no message is being handled, so that no
  // loop of the program has read the clock and counts on it.
  bool MaySetClock(lua_State* L) const;
  // Raises a Lua error when the run has ended and the Lua state is being closed.
  void RefuseAfterEnd(lua_State* L) const;

  std::vector<std::string>& events() { return events_; }
  // The messages delivered to controls since the trace began: "Amount WM_CHAR wp=0x0037
  // lp=0x00080001". The trace runs from the start under --trace; otherwise it begins when the
  // script first asks for it (messages() or clear_messages()), so that a run that never looks
  // at messages spends nothing on them.
  std::vector<std::string>& messages() { return messages_; }
  void StartTrace();
  // A string for a 16-bit far pointer argument that lives until the run ends.
  std::string Where(lua_State* L, int level) const;

 private:
  bool Load();
  void AddScriptFolderToPath();
  void BindHost();
  void OnEvent(vbhost::FiredEvent& ev);
  void Trace(const vbhost::TraceEntry& entry);
  // Every loop of the program hands its messages on through here.
  void Dispatch(const MSG& m);
  void MainLoop();
  void NestedPump();
  void NestedUntilInputDone();
  void Finish();
  void RemoveScratch();
  // Closes the Lua state, its finalizers run against the live host; once.
  void CloseScript();
  // "koreal play: first.lua: 12 checks held, 0 failed", unless --quiet.
  void PrintSummary() const;
  // The Lua thread that runs script code now: the script's coroutine while it is resumed,
  // otherwise the main thread (event procedures fired from the main loop).
  lua_State* Running() const;

  // scenario_signals.cpp: the signals, the new handler, exit().
  void EndOnSignals();
  void StopEndingOnSignals();
  void AddScriptPosition(SignalText* report) const;

  // scenario_end.cpp: the fault handler and the time limit.
  void EndOnFaults();
  void StartTimeLimit();
  void StopTimeLimit();
  static void OnTimeHook(lua_State* L, lua_Debug* ar);
  static void OnAlarm(int signal, siginfo_t* info, void* context);
  [[noreturn]] void EndOutsideTheScript();

  PlayOptions options_;
  std::unique_ptr<vbhost::Host> host_;
  lua_State* L_ = nullptr;
  lua_State* co_ = nullptr;
  lua_State* current_ = nullptr;
  ScriptSource source_;
  std::vector<std::string> events_;
  std::vector<std::string> messages_;
  std::string winIni_;
  bool tracing_ = false;
  std::string scratchDir_;                        // holds winIni_; removed on every way out
  std::string limitText_;                         // the time limit as the report gives it: "300 s"
  volatile std::sig_atomic_t pastTimeLimit_ = 0;  // set by the alarm
  int heldChecks_ = 0;
  int failedChecks_ = 0;
  bool shotsMade_ = false;  // the temporary folder for screenshots was asked for
  bool scriptFailed_ = false;
  LPARAM pumpMarker_ = 0;
  int dispatching_ = 0;           // messages being handled by the run's loops, nested ones included
  bool ended_ = false;            // the run is over and its Lua state is being closed
  struct sigaction alarmWas_ {};  // SIGALRM's action before the time limit took it
  std::array<int, 32> handledSignals_{};
  size_t handledCount_ = 0;
  std::array<pid_t, 32> childGroups_{};  // the last process groups of os.execute, 0 for none
  size_t nextChildGroup_ = 0;
};

// The groups of scripting names.
void RegisterChecks(lua_State* L);
void RegisterInput(lua_State* L);
void RegisterObservations(lua_State* L);
void RegisterForms(lua_State* L);
void RegisterSettings(lua_State* L);
void RegisterDisplay(lua_State* L);
void RegisterLink(lua_State* L);
void RegisterDesign(lua_State* L);
void RegisterEnd(lua_State* L);
void RegisterProcesses(lua_State* L);

// An argument's range, named as its error message names it: "a coordinate from -32768 to 32767".
struct IntegerRange {
  lua_Integer low;
  lua_Integer high;
  const char* what;
};
inline constexpr IntegerRange kCoordinate{-32768, 32767, "a coordinate"};
inline constexpr IntegerRange kSize{0, 32767, "a size in pixels"};
inline constexpr IntegerRange kWord{0, 0xFFFF, "a 16-bit number"};
inline constexpr IntegerRange kWordParam{-32768, 0xFFFF, "a 16-bit parameter"};
inline constexpr IntegerRange kLongParam{-2147483648LL, 0xFFFFFFFFLL, "a 32-bit parameter"};
inline constexpr IntegerRange kColour{0, 0xFFFFFFFFLL, "a colour"};
// The integer argument, refused with a Lua error when it lies outside the range.
lua_Integer CheckIntegerIn(lua_State* L, int arg, const IntegerRange& range);
lua_Integer OptIntegerIn(lua_State* L, int arg, lua_Integer otherwise, const IntegerRange& range);

// Forms and controls as Lua sees them.
HCTL CheckControl(lua_State* L, int arg);
void PushForm(lua_State* L, HWND form);
void PushControl(lua_State* L, HCTL hctl);
// The class's model, from the control libraries beside the program when the host lacks it.
bool LoadModel(vbhost::Host& host, const std::string& className);
// Whether a control may become the global of that name (nil, or a control's global).
bool GlobalNameIsFree(lua_State* L, const char* name);
// load_form(PATH): the form file's form and controls made, as globals by name, and its code
// run (script/load_form.cpp). RunFormFile is the body of a run of a form file itself.
void RegisterFormFiles(lua_State* L);
void PushFormFileRun(lua_State* L, const std::string& path);
// A path that names a form file (.frm) rather than a scenario script.
bool IsFormFile(const std::string& path);
// A script that loads the form file from the text it carries: what a recording of a session
// with a form file holds, so that it plays without the file.
std::string FormFileScript(const std::string& path, const std::string& text);
void PushValue(lua_State* L, const vbhost::Value& v);
// A Lua value as a property value: booleans as -1 and 0; false for a type no property takes.
bool AsValue(lua_State* L, int idx, vbhost::Value* out);

}  // namespace koreal
