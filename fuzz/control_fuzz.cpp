// The control under random message sequences in a strict host: a session of random input,
// property assignments and event procedures that act at random (fuzz/session), after whose
// every step the controls keep their text and selection within bounds; and once the form has
// closed, nothing that the session made is left alive.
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

// The host and the loaded library, kept for the whole run: loading and unloading an
// instrumented module for every input would unmap the coverage counters libFuzzer reads. What
// is alive with the library loaded and no form is what every session must leave behind.
struct World {
  fuzz::ScratchWinIni winIni;
  vbhost::Host host;
  std::vector<vbhost::LiveCount> alive;
};
World* world = nullptr;

std::string Describe(const std::vector<vbhost::LiveCount>& counts) {
  std::string out;
  for (const vbhost::LiveCount& c : counts) out += " " + c.kind + "=" + std::to_string(c.count);
  return out;
}

}  // namespace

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
  world->alive = vbhost::Host::LiveCounts();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  win16::ResetForTest();
  fuzz::InputChoices choices(data, size);
  world->winIni.Write(fuzz::ChooseWinIni(choices));
  {
    fuzz::Session session(world->host, choices);
    session.Run();
  }
  const std::vector<vbhost::LiveCount> alive = vbhost::Host::LiveCounts();
  FUZZ_CHECK(Describe(alive) == Describe(world->alive),
             "alive before:" + Describe(world->alive) + "\n  alive after:" + Describe(alive));
  return 0;
}
