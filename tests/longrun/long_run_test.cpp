// A long run: a seeded, reproducible session of random edits, keys, mouse use, focus changes,
// texts and property assignments across several controls, in strict mode, with every control
// checked after each step. Every tenth of the way the session quiets down and the test takes
// stock: what is alive must not change from one checkpoint to the next, and the memory the
// program holds must not grow from the second checkpoint on. Once the form has closed, what is
// alive is what the library alone holds.
//
// The number of steps comes from KOREAL_LONG_RUN_STEPS (a smaller default for every build); the
// seed from KOREAL_LONG_RUN_SEED.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#if defined(KOREAL_SANITIZE)
// The sanitizer allocator's own count; malloc's statistics do not see its heap.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "scratch_win_ini.h"
#include "session/choices.h"
#include "session/session.h"
#include "vbhost/host.h"
#include "win16/gdi.h"
#include "win16/paint.h"
#include "win16/platform.h"

namespace {

constexpr size_t kDefaultSteps = 20000;
constexpr uint32_t kDefaultSeed = 20261224;
constexpr int kControls = 4;
constexpr int kCheckpoints = 10;
// What the allocator may hold more at the end than in the middle of the run: a steady growth
// of even a hundred bytes a step passes this within a few thousand steps.
constexpr int64_t kMemorySlack = 128 * 1024;
// How far above the second checkpoint the memory in use may ever rise: containers that reach
// a new high-water mark now and then (a longer text, a longer list of posted messages).
constexpr int64_t kHighWaterSlack = 1024 * 1024;

size_t FromEnvironment(const char* name, size_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  return static_cast<size_t>(std::strtoull(text, nullptr, 10));
}

// The bytes the program's allocations hold now, as the allocator counts them.
int64_t BytesInUse() {
#if defined(KOREAL_SANITIZE)
  return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<int64_t>(mallinfo2().uordblks);
#endif
}

// The process's resident memory in kilobytes, for the record.
int64_t ResidentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtoll(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

std::string Describe(const std::vector<vbhost::LiveCount>& counts) {
  std::string out;
  for (const vbhost::LiveCount& c : counts) {
    if (c.count != 0) out += c.kind + "=" + std::to_string(c.count) + " ";
  }
  return out;
}

// The Windows layer keeps the fonts it realised last for reuse, glyphs and all, and which fonts
// those are depends on the sizes the run last chose. Measuring text in a fixed set of fonts,
// more than it keeps, leaves it holding the same ones at every checkpoint, so that what the
// allocator counts compares from one checkpoint to the next.
void HoldTheSameFonts(HWND window) {
  HDC dc = GetDC(window);
  for (INT height = 8; height < 48; ++height) {
    HFONT f = CreateFont(-height, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "MS Sans Serif");
    const HGDIOBJ old = SelectObject(dc, f);
    GetTextExtent(dc, "0", 1);
    SelectObject(dc, old);
    DeleteObject(f);
  }
  ReleaseDC(window, dc);
}

struct Checkpoint {
  size_t step;
  std::string alive;
  int64_t bytes;
  int64_t residentKb;
};

TEST(LongRun, RandomEditsAndAssignmentsKeepWhatIsAliveAndTheMemoryFlat) {
  const size_t steps = FromEnvironment("KOREAL_LONG_RUN_STEPS", kDefaultSteps);
  const auto seed = static_cast<uint32_t>(FromEnvironment("KOREAL_LONG_RUN_SEED", kDefaultSeed));
  ASSERT_GE(steps, static_cast<size_t>(kCheckpoints));
  win16::ResetForTest();
  std::vector<Checkpoint> checkpoints;
  std::string libraryAlone;
  size_t stepsTaken = 0;
  {
    fuzz::ScratchWinIni winIni;
    vbhost::Host host;
    host.SetStrict(true);
    std::string error;
    const HINSTANCE library = host.LoadControlLibrary(KOINREL_PATH, &error);
    ASSERT_NE(library, 0) << error;
    libraryAlone = Describe(vbhost::Host::LiveCounts());

    fuzz::SeededChoices choices(seed);
    winIni.Write(fuzz::ChooseWinIni(choices));
    fuzz::SessionOptions options;
    options.maxSteps = steps;
    options.maxControls = kControls;
    options.initialControls = kControls;
    options.destroyControls = false;
    options.wildValues = false;
    options.checkpointEvery = steps / kCheckpoints;
    options.onCheckpoint = [&checkpoints, &host](size_t step) {
      HoldTheSameFonts(host.Forms().front());
      checkpoints.push_back(
          {step, Describe(vbhost::Host::LiveCounts()), BytesInUse(), ResidentKilobytes()});
    };
    fuzz::Session session(host, choices, options);
    session.Run();
    stepsTaken = session.steps();
    EXPECT_EQ(Describe(vbhost::Host::LiveCounts()), libraryAlone)
        << "the closed form left something alive";
    EXPECT_TRUE(host.UnloadControlLibrary(library));
  }
  EXPECT_EQ(stepsTaken, steps);
  EXPECT_EQ(Describe(vbhost::Host::LiveCounts()), "") << "alive once the library is unloaded";

  // The first checkpoints come before every container has found its size: from the second on
  // the memory in use may reach a new high-water mark now and then, but from the middle of the
  // run to its end it must stand still.
  ASSERT_GE(checkpoints.size(), 3u);
  const Checkpoint& early = checkpoints[1];
  const Checkpoint& middle = checkpoints[checkpoints.size() / 2];
  const Checkpoint& last = checkpoints.back();
  for (const Checkpoint& c : checkpoints) {
    std::printf("step %7zu: %10lld bytes in use, %7lld kB resident, alive: %s\n", c.step,
                static_cast<long long>(c.bytes), static_cast<long long>(c.residentKb),
                c.alive.c_str());
    EXPECT_EQ(c.alive, early.alive) << "at step " << c.step;
    EXPECT_LE(c.bytes - early.bytes, kHighWaterSlack) << "at step " << c.step;
  }
  EXPECT_LE(last.bytes - middle.bytes, kMemorySlack)
      << "the memory in use grew from " << middle.bytes << " bytes at step " << middle.step
      << " to " << last.bytes << " at step " << last.step;
}

}  // namespace
