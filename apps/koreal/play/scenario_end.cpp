// The ways a run ends before its script does: the script's os.exit, a general protection
// fault, and the time limit. Each says why on standard error, removes the run's scratch folder
// and ends the process at once, from wherever it is: deep in a control's message, in an event
// procedure, or in a loop that never returns.
#include <sys/time.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "play/scenario.h"
#include "play/signal_text.h"
#include "win16/platform.h"

namespace koreal {
namespace {

// The run that the alarm belongs to. A signal handler has no other way to reach it; there is
// one run in the process.
Scenario* gTimed = nullptr;

// How long a loop outside the script's own code may go on after the time limit before it is
// ended from the alarm itself: script code that runs meanwhile ends the run at its own line.
constexpr double kGraceSeconds = 1.0;
// How often script code looks whether the time limit has passed, in Lua instructions: often
// enough to end at once, seldom enough to cost nothing.
constexpr int kInstructionsBetweenLooks = 1000;

void SetAlarm(double seconds) {
  itimerval t{};
  const double whole = std::floor(seconds);
  t.it_value.tv_sec = static_cast<time_t>(whole);
  t.it_value.tv_usec = static_cast<suseconds_t>((seconds - whole) * 1e6);
  if (t.it_value.tv_sec == 0 && t.it_value.tv_usec == 0) t.it_value.tv_usec = 1;
  setitimer(ITIMER_REAL, &t, nullptr);
}

void CancelAlarm() {
  itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
}

std::string SecondsText(double seconds) {
  std::ostringstream out;
  out << seconds << " s";
  return out.str();
}

// os.exit([code]): true or none is 0, false is 1, a number is itself.
int OsExit(lua_State* L) {
  int code = 0;
  if (lua_isboolean(L, 1)) {
    code = lua_toboolean(L, 1) ? 0 : 1;
  } else if (!lua_isnoneornil(L, 1)) {
    code = static_cast<int>(luaL_checkinteger(L, 1) & 0xFF);
  }
  Scenario::Of(L).Exit(code);
}

}  // namespace

void RegisterEnd(lua_State* L) {
  lua_getglobal(L, "os");
  lua_pushcfunction(L, OsExit);
  lua_setfield(L, -2, "exit");
  lua_pop(L, 1);
}

void Scenario::Exit(int code) {
  // A failed check or a script error is never hidden by the status the script asks for.
  int status = code;
  if (failedChecks_ > 0 && status < kCheckFailed) status = kCheckFailed;
  if (scriptFailed_ && status < kScriptFailed) status = kScriptFailed;
  if (options_.window == nullptr) PrintSummary();
  EndNow(status);
}

void Scenario::EndNow(int status) {
  CancelAlarm();
  EndChildren();
  RemoveScratch();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

void Scenario::EndOnFaults() {
  win16::SetFaultHandler([this](const win16::ProtectionFault& fault) {
    ReportError(options_.command + ": " + ScriptPosition() + win16::DescribeFault(fault));
    EndNow(kScriptFailed);
  });
}

void Scenario::StartTimeLimit() {
  limitText_ = SecondsText(options_.timeLimit);
  pastTimeLimit_ = 0;
  gTimed = this;
  // Every thread of the script looks at the limit now and then: the coroutines the script makes
  // take the hook of the thread that makes them, so that a loop in one of them ends at its own
  // line too.
  lua_sethook(L_, OnTimeHook, LUA_MASKCOUNT, kInstructionsBetweenLooks);
  if (co_ != nullptr) lua_sethook(co_, OnTimeHook, LUA_MASKCOUNT, kInstructionsBetweenLooks);
  struct sigaction action {};
  action.sa_sigaction = OnAlarm;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGALRM, &action, &alarmWas_);
  SetAlarm(options_.timeLimit);
}

void Scenario::StopTimeLimit() {
  CancelAlarm();
  sigaction(SIGALRM, &alarmWas_, nullptr);
  gTimed = nullptr;
}

// At the limit, the next instruction of script code, wherever it runs, ends the run at its own
// line; if none runs within the grace time, the run is stuck outside the script and the second
// alarm ends it.
// An alarm that another process sent (kill -ALRM) is no time limit: it ends the run as that
// signal ends any process.
void Scenario::OnAlarm(int signal, siginfo_t* info, void* /*context*/) {
  Scenario* s = gTimed;
  if (s != nullptr && info != nullptr && info->si_code <= 0) {
    s->EndBySignal(signal);
    return;
  }
  if (s == nullptr || s->L_ == nullptr) return;  // the script's state is closed
  if (s->pastTimeLimit_ != 0) s->EndOutsideTheScript();
  s->pastTimeLimit_ = 1;
  lua_sethook(s->Running(), OnTimeHook, LUA_MASKCOUNT, 1);
  SetAlarm(kGraceSeconds);
}

void Scenario::OnTimeHook(lua_State* L, lua_Debug* /*ar*/) {
  Scenario& s = Of(L);
  if (s.pastTimeLimit_ == 0) return;
  s.ReportError("koreal play: " + s.ScriptPosition(L) + "the scenario ran past its time limit of " +
                s.limitText_);
  s.EndNow(kScriptFailed);
}

// From the alarm, so only what a signal handler may do: the last script line comes from the
// Lua stack, which stands still while the loop outside it runs.
void Scenario::EndOutsideTheScript() {
  SignalText report;
  report.Add("koreal play: ");
  AddScriptPosition(&report);
  report.Add("the scenario ran past its time limit of ");
  report.Add(limitText_.c_str());
  report.Add(", in a loop outside the script\n");
  report.Write();
  EndChildren();
  RemoveScratchNow();
  _exit(kScriptFailed);
}

// ScriptPosition without allocating: the Lua stack stands still meanwhile.
void Scenario::AddScriptPosition(SignalText* report) const {
  lua_Debug ar;
  for (lua_State* T : {Running(), co_}) {
    for (int level = 0; T != nullptr && lua_getstack(T, level, &ar) != 0; ++level) {
      if (lua_getinfo(T, "Sl", &ar) != 0 && ar.currentline > 0) {
        report->Add(ar.short_src);
        report->Add(":");
        report->Add(ar.currentline);
        report->Add(": ");
        return;
      }
    }
  }
}

}  // namespace koreal
