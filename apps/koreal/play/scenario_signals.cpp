// The ways a run ends that come from outside its script: a signal that would end the process
// (Ctrl+C, a hang-up, a closed pipe, a kill), memory that runs out where the program asks for it,
// and an exit() from a library (the window system's connection lost). Each removes the run's
// scratch folder and ends what the script started with os.execute; a signal then ends the
// process as that signal does, so that whoever started it sees the signal's own status.
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "play/scenario.h"
#include "play/signal_text.h"

namespace koreal {
namespace {

// The run that the handlers belong to: there is one in the process, and a handler has no other
// way to reach it.
Scenario* gRun = nullptr;

// The signals whose default action ends the process. One that a caller chose to ignore (nohup's
// SIGHUP) stays ignored, and one that something else handles already (the window library turns
// SIGINT and SIGTERM into the demo's orderly quit) stays with it.
// A fault's signal (SIGSEGV, SIGABRT...) is among them: what made it still ends the process
// as it would, a core dump included, once the scratch folder is gone.
constexpr int kEndingSignals[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGUSR1, SIGUSR2,   SIGPIPE,
                                  SIGALRM, SIGTERM, SIGXCPU,   SIGXFSZ, SIGVTALRM, SIGPROF,
                                  SIGSYS,  SIGTRAP, SIGSTKFLT, SIGPWR,  SIGSEGV,   SIGBUS,
                                  SIGFPE,  SIGILL,  SIGABRT};

void OnEndingSignal(int signal) {
  if (gRun != nullptr) gRun->EndBySignal(signal);
}

// operator new found no memory: the run ends with the script's line, as Lua's own out of
// memory ends it, instead of an exception that no Lua frame can pass.
void OnNoMemory() {
  if (gRun == nullptr) throw std::bad_alloc();
  gRun->EndOutOfMemory();
}

void OnExit() {
  if (gRun == nullptr) return;
  gRun->EndChildren();
  gRun->RemoveScratchNow();
}

}  // namespace

void Scenario::EndOnSignals() {
  gRun = this;
  for (int s : kEndingSignals) {
    struct sigaction was {};
    if (sigaction(s, nullptr, &was) != 0 || was.sa_handler != SIG_DFL) continue;
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    sigaction(s, &action, nullptr);
    if (handledCount_ < handledSignals_.size()) handledSignals_[handledCount_++] = s;
  }
  std::set_new_handler(OnNoMemory);
  static bool atExitSet = false;
  if (!atExitSet) atExitSet = std::atexit(OnExit) == 0;
}

void Scenario::StopEndingOnSignals() {
  for (size_t i = 0; i < handledCount_; ++i) std::signal(handledSignals_[i], SIG_DFL);
  handledCount_ = 0;
  std::set_new_handler(nullptr);
  if (gRun == this) gRun = nullptr;
}

// Only what a signal handler may do: the scratch folder holds the WIN.INI alone.
void Scenario::RemoveScratchNow() const {
  if (!winIni_.empty()) unlink(winIni_.c_str());
  if (!scratchDir_.empty()) rmdir(scratchDir_.c_str());
}

void Scenario::NoteChildGroup(pid_t group) {
  childGroups_[nextChildGroup_ % childGroups_.size()] = group;
  ++nextChildGroup_;
}

// The process groups that os.execute made, with whatever their commands left running in them.
void Scenario::EndChildren() const {
  for (pid_t group : childGroups_) {
    if (group > 0) kill(-group, SIGKILL);
  }
}

void Scenario::EndBySignal(int signal) {
  EndChildren();
  RemoveScratchNow();
  std::signal(signal, SIG_DFL);
  raise(signal);  // delivered as the handler returns
}

void Scenario::EndOutOfMemory() {
  SignalText report;
  report.Add(options_.window != nullptr ? "koreal demo: " : "koreal play: ");
  AddScriptPosition(&report);
  report.Add("not enough memory\n");
  report.Write();
  EndChildren();
  RemoveScratchNow();
  _exit(kScriptFailed);
}

}  // namespace koreal
