// The run of one scenario: load the script, run it as a coroutine under the main message loop,
// bind the program's event procedures, and turn what happened into the exit status.
#include "play/scenario.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "locale/intl_section.h"
#include "play/message_names.h"
#include "win16/clock.h"
#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace koreal {
namespace {

const char kScenarioKey = 'S';
// The wParam of the message that marks the end of a nested pump.
constexpr WPARAM kPumpMarker = 0x4B50;

std::string Describe(const vbhost::Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
  if (const auto* d = std::get_if<double>(&v)) {
    std::ostringstream out;
    out << *d;
    return out.str();
  }
  return "\"" + std::get<std::string>(v) + "\"";
}

// The longest text a report shows whole.
constexpr size_t kLongestShown = 60;

// What a procedure left in a by-reference argument, converted as an assignment to the
// parameter's type converts it: an Integer takes a number or a numeric text, rounded to the
// nearest (halves to even), a String takes a text or a number that a host string can hold. 0,
// or the host's error when the value does not fit, in which case the argument keeps what the
// control gave.
ERR TakeBack(lua_State* L, int idx, vbhost::EventArg* a) {
  int type = lua_type(L, idx);
  if (a->type == ET_HLSTR) {
    if (type != LUA_TSTRING && type != LUA_TNUMBER) return vbhost::kErrTypeMismatch;
    size_t n = 0;
    const char* text = lua_tolstring(L, idx, &n);
    if (n > vbhost::kMaxHostString) return vbhost::kErrOutOfStringSpace;
    a->value = std::string(text, n);
    return vbhost::kErrNone;
  }
  if (a->type != ET_I2) return vbhost::kErrNone;
  if (type == LUA_TBOOLEAN) {
    a->value = int64_t{lua_toboolean(L, idx) ? -1 : 0};
    return vbhost::kErrNone;
  }
  int isNumber = 0;
  lua_Number n = type == LUA_TNUMBER || type == LUA_TSTRING ? lua_tonumberx(L, idx, &isNumber) : 0;
  if (isNumber == 0) return vbhost::kErrTypeMismatch;
  double rounded = std::nearbyint(n);
  if (!(rounded >= -32768.0 && rounded <= 32767.0)) return vbhost::kErrOverflow;
  a->value = static_cast<int64_t>(rounded);
  return vbhost::kErrNone;
}

// The innermost frame of script code at or above `level`: where a script error happened.
bool ScriptFrame(lua_State* L, int level, lua_Debug* ar) {
  for (; lua_getstack(L, level, ar) != 0; ++level) {
    if (lua_getinfo(L, "Sl", ar) != 0 && ar->currentline > 0) return true;
  }
  return false;
}

// An error message as the report shows it: with the script line in front, unless it has one
// already. A refused assignment's message begins with the host's error number, so that a
// program can test it, and carries no position of its own.
void PushLocated(lua_State* L, int level, const char* msg) {
  lua_Debug ar;
  size_t srcLength = 0;
  bool located = ScriptFrame(L, level, &ar);
  if (located) srcLength = std::strlen(ar.short_src);
  if (!located || (std::strncmp(msg, ar.short_src, srcLength) == 0 && msg[srcLength] == ':')) {
    lua_pushstring(L, msg);
    return;
  }
  lua_pushfstring(L, "%s:%d: %s", ar.short_src, ar.currentline, msg);
}

// The message handler of event procedures: the error's line is known only while the stack
// that raised it still stands.
int LocateError(lua_State* L) {
  const char* msg = lua_tostring(L, 1);
  if (msg == nullptr) return 1;
  PushLocated(L, 1, msg);
  return 1;
}

std::string MakeScratchWinIni(const std::string& from) {
  std::string dir = std::filesystem::temp_directory_path() / "koreal-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr) return "";
  std::string path = dir + "/win.ini";
  std::ofstream out(path, std::ios::binary);
  if (!from.empty()) {
    std::ifstream in(from, std::ios::binary);
    out << in.rdbuf();
  }
  return path;
}

// The --win-ini file must be there: a scenario run against a WIN.INI that silently is not
// the one asked for would check the wrong settings. It is read once, into the run's own copy,
// so a pipe will do (--win-ini <(...)), as the command line let it.
bool CanRead(const std::string& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) || std::filesystem::is_directory(file, ec)) return false;
  std::ifstream in(file, std::ios::binary);
  return in.good();
}

}  // namespace

Scenario::Scenario(PlayOptions options) : options_(std::move(options)) {
  win16::SetClockMode(options_.window != nullptr ? win16::ClockMode::Real
                                                 : win16::ClockMode::Virtual);
  host_ = std::make_unique<vbhost::Host>();
  host_->SetStrict(true);
  if (options_.hostVersion != 0) host_->SetVersion(options_.hostVersion);
  L_ = luaL_newstate();
  luaL_openlibs(L_);
  lua_pushlightuserdata(L_, this);
  lua_rawsetp(L_, LUA_REGISTRYINDEX, &kScenarioKey);
  RegisterChecks(L_);
  RegisterInput(L_);
  RegisterObservations(L_);
  RegisterForms(L_);
  RegisterFormFiles(L_);
  RegisterSettings(L_);
  RegisterDisplay(L_);
  RegisterLink(L_);
  RegisterDesign(L_);
  RegisterEnd(L_);
  RegisterProcesses(L_);
  BindHost();
  EndOnFaults();
  EndOnSignals();
}

Scenario::~Scenario() {
  CloseScript();
  host_.reset();
  win16::SetFaultHandler(nullptr);
  RemoveScratch();
  StopEndingOnSignals();
}

void Scenario::CloseScript() {
  if (L_ == nullptr) return;
  win16::SetInputSource(nullptr);
  // What the script left open goes with the host; the script hears nothing of it any more.
  host_->SetEventSink(nullptr);
  host_->SetTraceHook(nullptr);
  // The script's finalizers run while the host they may reach is still there; the loops of a
  // run that has ended are closed to them (ended_). The coroutine goes with the state, and
  // nothing looks for a line in it meanwhile.
  ended_ = true;
  co_ = nullptr;
  lua_State* L = L_;
  lua_close(L);
  L_ = nullptr;
}

void Scenario::RemoveScratch() {
  if (scratchDir_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(scratchDir_, ignored);
  scratchDir_.clear();
}

lua_State* Scenario::Running() const {
  return source_.running() ? co_ : L_;
}

std::string Scenario::ScriptPosition(lua_State* innermost) const {
  lua_Debug ar;
  // The script waits in its coroutine while a message loop outside it runs.
  for (lua_State* T : {innermost, Running(), co_}) {
    if (T != nullptr && ScriptFrame(T, 0, &ar)) {
      return std::string(ar.short_src) + ":" + std::to_string(ar.currentline) + ": ";
    }
  }
  return "";
}

Scenario& Scenario::Of(lua_State* L) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kScenarioKey);
  auto* s = static_cast<Scenario*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return *s;
}

void Scenario::BindHost() {
  host_->SetEventSink([this](vbhost::FiredEvent& ev) { OnEvent(ev); });
  if (options_.trace) StartTrace();
}

void Scenario::StartTrace() {
  if (tracing_) return;
  tracing_ = true;
  host_->SetTraceHook([this](const vbhost::TraceEntry& e) { Trace(e); });
}

// The line of the innermost Lua frame, and the scenario's own line when a helper called it.
std::string Scenario::Where(lua_State* L, int level) const {
  lua_Debug ar;
  if (lua_getstack(L, level, &ar) == 0 || lua_getinfo(L, "Sl", &ar) == 0) return "?";
  std::string where = std::string(ar.short_src) + ":" + std::to_string(ar.currentline);
  std::string inner = ar.source;
  for (int up = level + 1; lua_getstack(L, up, &ar) != 0; ++up) {
    if (lua_getinfo(L, "Sl", &ar) == 0 || ar.currentline < 0) continue;
    if (std::string(ar.source) != inner) {
      where += " (from " + std::string(ar.short_src) + ":" + std::to_string(ar.currentline) + ")";
      break;
    }
  }
  return where;
}

void Scenario::CheckHeld() {
  ++heldChecks_;
}

void Scenario::CheckFailed(lua_State* L, const std::string& what) {
  ++failedChecks_;
  std::fprintf(stderr, "%s: %s\n", Where(L, 1).c_str(), what.c_str());
}

void Scenario::ReportError(const std::string& message) {
  scriptFailed_ = true;
  std::fprintf(stderr, "%s\n", message.c_str());
}

// The script's folder comes first on the module path, so that a scenario finds its helpers.
void Scenario::AddScriptFolderToPath() {
  std::filesystem::path folder = std::filesystem::path(options_.script).parent_path();
  std::string prefix = (folder.empty() ? std::string(".") : folder.string()) + "/?.lua;";
  lua_getglobal(L_, "package");
  lua_getfield(L_, -1, "path");
  std::string path = prefix + lua_tostring(L_, -1);
  lua_pop(L_, 1);
  lua_pushstring(L_, path.c_str());
  lua_setfield(L_, -2, "path");
  lua_pop(L_, 1);
}

bool Scenario::Load() {
  AddScriptFolderToPath();
  // A form file runs as load_form of it: its form made, then its code.
  if (IsFormFile(options_.script)) {
    PushFormFileRun(L_, options_.script);
  } else if (luaL_loadfile(L_, options_.script.c_str()) != LUA_OK) {
    ReportError(options_.command + ": " + lua_tostring(L_, -1));
    lua_pop(L_, 1);
    return false;
  }
  co_ = lua_newthread(L_);
  lua_pushvalue(L_, -2);
  lua_xmove(L_, co_, 1);            // the chunk, to be resumed
  luaL_ref(L_, LUA_REGISTRYINDEX);  // keeps the thread alive
  lua_pop(L_, 1);                   // the chunk
  return true;
}

int Scenario::Run() {
  if (!options_.winIni.empty() && !CanRead(options_.winIni)) {
    ReportError(options_.command + ": cannot read the WIN.INI file " + options_.winIni);
    return kScriptFailed;
  }
  winIni_ = MakeScratchWinIni(options_.winIni);
  if (winIni_.empty()) {
    ReportError(options_.command + ": cannot make the scenario's WIN.INI");
    return kScriptFailed;
  }
  scratchDir_ = std::filesystem::path(winIni_).parent_path().string();
  std::string localeError;
  if (!options_.locale.empty() && !WriteLocaleToWinIni(options_.locale, winIni_, &localeError)) {
    ReportError(options_.command + ": " + localeError);
    return kScriptFailed;
  }
  win16::SetWinIniPath(winIni_.c_str());
  if (!Load()) return kScriptFailed;
  current_ = L_;
  source_.Start(co_, [this](int status, lua_State* co) {
    if (status != LUA_OK) {
      // The dead coroutine keeps the stack that raised the error, so its line can be found.
      const char* msg = lua_tostring(co, -1);
      PushLocated(co, 0, msg != nullptr ? msg : "error object is not a string");
      ReportError(options_.command + ": " + lua_tostring(co, -1));
      lua_pop(co, 1);
      PostQuitMessage(0);
    } else if (options_.window == nullptr) {
      PostQuitMessage(0);
    }
  });
  // A loop that waits for input after the script has ended waits for ever.
  source_.OnAbandoned([this] { EndNow(kScriptFailed); });
  win16::SetInputSource(options_.window != nullptr ? options_.window : &source_);
  // The demo runs until its window closes; a scenario within its time limit.
  if (options_.window == nullptr) StartTimeLimit();
  MainLoop();
  // A scenario's finalizers are part of its run: they run within its time limit, and a check
  // they make counts in the summary and the status.
  if (options_.window == nullptr) CloseScript();
  StopTimeLimit();
  win16::SetInputSource(nullptr);
  if (options_.window == nullptr) PrintSummary();
  if (scriptFailed_) return kScriptFailed;
  return failedChecks_ == 0 ? kAllHeld : kCheckFailed;
}

void Scenario::PrintSummary() const {
  if (options_.quiet) return;
  const std::string name = std::filesystem::path(options_.script).filename().string();
  std::printf("%s: %s: %d check%s held, %d failed%s\n", options_.command.c_str(), name.c_str(),
              heldChecks_, heldChecks_ == 1 ? "" : "s", failedChecks_,
              scriptFailed_ ? "; the script failed" : "");
  std::fflush(stdout);
}

const std::string& Scenario::ShotsFolder() {
  if (!options_.shotsDir.empty() || shotsMade_) return options_.shotsDir;
  shotsMade_ = true;
  // A folder of the run's own, which stays when the run ends: it holds what the run drew.
  std::string dir = std::filesystem::temp_directory_path() / "koreal-shots-XXXXXX";
  if (mkdtemp(dir.data()) == nullptr) return options_.shotsDir;
  options_.shotsDir = dir;
  std::fprintf(stderr, "%s: screenshots go to %s (--shots names the folder)\n",
               options_.command.c_str(), dir.c_str());
  return options_.shotsDir;
}

void Scenario::Dispatch(const MSG& m) {
  ++dispatching_;
  if (!host_->TakeFormKey(m)) {  // Tab and Shift+Tab belong to the form
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  --dispatching_;
}

// The script's own code runs only when the main loop or a loop inside a message resumed it;
// with no message being handled, it was the main loop.
bool Scenario::MaySetClock(lua_State* L) const {
  return L == co_ && lua_isyieldable(L) && dispatching_ == 0;
}

void Scenario::MainLoop() {
  MSG m;
  while (GetMessage(&m, 0, 0, 0)) Dispatch(m);
}

void Scenario::OnEvent(vbhost::FiredEvent& ev) {
  std::string line = ev.control + "_" + ev.event;
  for (const vbhost::EventArg& a : ev.args) line += " " + a.name + "=" + Describe(a.value);
  events_.push_back(line);
  if (options_.trace) std::fprintf(stderr, "event %s\n", line.c_str());

  lua_State* T = source_.running() ? co_ : L_;
  if (!lua_checkstack(T, 8)) return;
  std::string proc = ev.control + "_" + ev.event;
  if (lua_getglobal(T, proc.c_str()) != LUA_TFUNCTION) {
    lua_pop(T, 1);
    return;
  }
  lua_pushcfunction(T, LocateError);
  lua_insert(T, -2);  // handler, proc
  lua_createtable(T, 0, static_cast<int>(ev.args.size()));
  for (const vbhost::EventArg& a : ev.args) {
    PushValue(T, a.value);
    lua_setfield(T, -2, a.name.c_str());
  }
  lua_pushvalue(T, -1);
  lua_insert(T, -3);  // handler, ev, proc, ev
  int handler = lua_gettop(T) - 3;
  lua_State* was = current_;
  current_ = T;
  source_.ProcedureBegins();
  int status = lua_pcall(T, 1, 0, handler);
  source_.ProcedureEnds();
  current_ = was;
  if (status != LUA_OK) {
    const char* msg = lua_tostring(T, -1);
    ReportError("run-time error in " + proc + ": " + (msg != nullptr ? msg : "?"));
    lua_pop(T, 3);
    return;
  }
  // What the procedure wrote into its parameters goes back as by-reference arguments do; a
  // value the parameter cannot hold is the procedure's run-time error.
  for (vbhost::EventArg& a : ev.args) {
    lua_getfield(T, -1, a.name.c_str());
    ERR err = lua_isnil(T, -1) ? vbhost::kErrNone : TakeBack(T, -1, &a);
    if (err != vbhost::kErrNone) {
      // Shown without running the value's own conversions, which could raise an error here.
      bool plain = lua_type(T, -1) == LUA_TSTRING || lua_type(T, -1) == LUA_TNUMBER;
      size_t length = 0;
      const char* text = plain ? lua_tolstring(T, -1, &length) : luaL_typename(T, -1);
      std::string shown = length > kLongestShown
                              ? "a string of " + std::to_string(length) + " characters"
                              : std::string(text);
      ReportError("run-time error in " + proc + ": " + std::to_string(err) + ": " + a.name +
                  " cannot hold " + shown);
    }
    lua_pop(T, 1);
  }
  lua_pop(T, 2);  // ev, handler
}

// Every message the host delivers to a control while the trace runs: kept for messages(), and
// printed with --trace.
void Scenario::Trace(const vbhost::TraceEntry& e) {
  if (e.kind != vbhost::TraceEntry::Kind::Message) return;  // events go with their arguments
  char data[40];
  std::snprintf(data, sizeof data, " wp=0x%04X lp=0x%08X", e.wp, static_cast<unsigned>(e.lp));
  std::string line = host_->ControlName(e.hctl) + " " + MessageName(e.msg) + data;
  if (options_.trace) std::fprintf(stderr, "message %s\n", line.c_str());
  messages_.push_back(std::move(line));
}

// Script code that runs once the run has ended (a finalizer at the close of the Lua state) may
// still reach the controls, but no message loop runs for it any more.
void Scenario::RefuseAfterEnd(lua_State* L) const {
  if (ended_) luaL_error(L, "the run has ended: no message loop runs for it any more");
}

int Scenario::WaitFor(lua_State* L, DWORD ms) {
  RefuseAfterEnd(L);
  if (L == co_ && lua_isyieldable(L)) {
    source_.ResumeAfter(ms);
    return lua_yield(L, 0);
  }
  DWORD end = GetCurrentTime() + ms;
  source_.AddDeadline(end);
  MSG m;
  while (win16::TimeBefore(GetCurrentTime(), end)) {
    if (!GetMessage(&m, 0, 0, 0)) {
      PostQuitMessage(0);  // the main loop ends the run
      break;
    }
    Dispatch(m);
  }
  return 0;
}

void Scenario::NestedPump() {
  LPARAM marker = ++pumpMarker_;
  PostMessage(0, WM_NULL, kPumpMarker, marker);
  MSG m;
  while (GetMessage(&m, 0, 0, 0)) {
    if (m.hwnd == 0 && m.message == WM_NULL && m.wParam == kPumpMarker && m.lParam == marker)
      return;
    Dispatch(m);
  }
  PostQuitMessage(0);
}

void Scenario::NestedUntilInputDone() {
  MSG m;
  while (source_.inputPending()) {
    if (!GetMessage(&m, 0, 0, 0)) {
      PostQuitMessage(0);
      return;
    }
    Dispatch(m);
  }
  NestedPump();
}

int Scenario::Pump(lua_State* L) {
  RefuseAfterEnd(L);
  if (L == co_ && lua_isyieldable(L)) {
    source_.ResumeWhenInputDone();
    return lua_yield(L, 0);
  }
  NestedPump();
  return 0;
}

int Scenario::AfterInput(lua_State* L) {
  RefuseAfterEnd(L);
  if (L == co_ && lua_isyieldable(L)) {
    source_.ResumeWhenInputDone();
    return lua_yield(L, 0);
  }
  NestedUntilInputDone();
  return 0;
}

// In an event procedure the keys' own procedures run nested in this loop and have returned when
// it ends; the script's coroutine waits for them.
int Scenario::AfterKeys(lua_State* L) {
  RefuseAfterEnd(L);
  if (L == co_ && lua_isyieldable(L)) {
    source_.ResumeWhenKeysHandled();
    return lua_yield(L, 0);
  }
  NestedUntilInputDone();
  return 0;
}

}  // namespace koreal
