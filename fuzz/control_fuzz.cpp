// The control under random message sequences in a strict host: a session of random input,
// property assignments, raw messages with far pointers good and bad, and event procedures that
// act at random (fuzz/session), after whose every step the controls keep their text and
// selection within bounds; and once the session's controls are gone, nothing that it made is
// left alive.
//
// The world (the host, the loaded library and the form) is made once and kept for the whole
// run; each input starts from the platform's fresh state, with the form empty, and its session
// destroys the controls it made. The replay of the checked-in inputs runs each one twice, the
// second time right after the first, and the two sessions must see the same: what one run left
// behind does not change the next.
//
// Input layout: the session's decisions, byte by byte; the first ones choose the WIN.INI.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "contracts/realinputdata.h"
#include "fuzz_check.h"
#include "fuzz_target.h"
#include "scratch_win_ini.h"
#include "session/choices.h"
#include "session/session.h"
#include "vbhost/host.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace {

// The host, the loaded library and the form, kept for the whole run: loading and unloading an
// instrumented module for every input would unmap the coverage counters libFuzzer reads, and a
// new form would draw its whole surface afresh. What is alive with the library loaded and the
// form empty is what every session must leave behind.
struct World {
  fuzz::ScratchWinIni winIni;
  vbhost::Host host;
  HWND form = 0;
  std::vector<vbhost::LiveCount> alive;
};
World* world = nullptr;

// How much the run did, said when it ends: the steps are what a run's speed is worth.
uint64_t sessions = 0;
uint64_t steps = 0;

void SayTotals() {
  std::fprintf(stderr, "control fuzz: %llu sessions of %llu steps in all\n",
               static_cast<unsigned long long>(sessions), static_cast<unsigned long long>(steps));
}

std::string Describe(const std::vector<vbhost::LiveCount>& counts) {
  std::string out;
  for (const vbhost::LiveCount& c : counts) out += " " + c.kind + "=" + std::to_string(c.count);
  return out;
}

}  // namespace

#ifndef KOREAL_FUZZ_REPLAY
// ASan keeps freed memory out of use in a quarantine of 256 MB unless told otherwise. The
// session's blocks are small, so a smaller one still catches a late use of any of them, and the
// process stays small: a message that may fault is sent in a copy of it, and a copy costs what
// the process has mapped. ASAN_OPTIONS still decides.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=16";
}
#endif

// With KOREAL_FUZZ_TRACE set, every message and event goes to stderr: what a failing input did.
void TraceTo(vbhost::Host& host) {
  host.SetTraceHook([&host](const vbhost::TraceEntry& e) {
    if (e.kind == vbhost::TraceEntry::Kind::Event) {
      std::fprintf(stderr, "  event %s_%s\n", e.event->control.c_str(), e.event->event.c_str());
      return;
    }
    const auto* r = static_cast<const RealInputData*>(host.RecordNative(e.hctl));
    std::fprintf(stderr, "message %s 0x%04X wp=0x%04X lp=0x%08X  [%s] %d %d\n",
                 host.ControlName(e.hctl).c_str(), e.msg, e.wp, static_cast<unsigned>(e.lp),
                 r != nullptr && r->lpText != 0 ? static_cast<const char*>(MapSL(r->lpText)) : "",
                 r != nullptr ? r->SelStart : 0, r != nullptr ? r->SelLength : 0);
  });
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  win16::ResetForTest();
  world = new World;
  world->host.SetStrict(true);
  if (std::getenv("KOREAL_FUZZ_TRACE") != nullptr) TraceTo(world->host);
  std::string error;
  if (world->host.LoadControlLibrary(KOINREL_PATH, &error) == 0) {
    std::fprintf(stderr, "control fuzz: %s\n", error.c_str());
    std::abort();
  }
  world->form = world->host.CreateForm("Form", 320, 200);
  std::atexit(SayTotals);
  world->alive = vbhost::Host::LiveCounts();
  return 0;
}

namespace {

// One session of the input's decisions on the kept form; what it saw.
uint64_t RunSession(const uint8_t* data, size_t size) {
  win16::ResetForTest();
  fuzz::InputChoices choices(data, size);
  world->winIni.Write(fuzz::ChooseWinIni(choices));
  fuzz::SessionOptions options;
  options.form = world->form;
  options.rawMessages = true;
  fuzz::Session session(world->host, choices, options);
  session.Run();
  ++sessions;
  steps += session.steps();
  const std::vector<vbhost::LiveCount> alive = vbhost::Host::LiveCounts();
  FUZZ_CHECK(Describe(alive) == Describe(world->alive),
             "alive before:" + Describe(world->alive) + "\n  alive after:" + Describe(alive));
  FUZZ_CHECK(world->host.Forms() == std::vector<HWND>{world->form}, "the kept form went away");
  return session.digest() ^ static_cast<uint64_t>(win16::BeepCount());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const uint64_t seen = RunSession(data, size);
#ifdef KOREAL_FUZZ_REPLAY
  FUZZ_CHECK(RunSession(data, size) == seen, "the same input saw other things in its second run");
#else
  (void)seen;
#endif
  return 0;
}
