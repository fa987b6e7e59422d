// WIN.INI reads as the control makes them, served from the platform's copy of the file; what
// a retrieved message adds (the look at the watcher's count, and at the file only when the
// count moved); and what a write costs with files of 10 to 100,000 lines.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string>

#include "win16/kernel.h"
#include "win16/messages.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace {

// A WIN.INI of a few sections, last changed an hour ago, as a user's file is.
class WinIni {
 public:
  WinIni() {
    char name[] = "/tmp/profile_bench_XXXXXX";
    const int fd = mkstemp(name);
    path_ = name;
    const std::string body =
        "[windows]\nBeep=yes\nDevice=\n[Desktop]\nWallpaper=(None)\nTileWallpaper=0\n"
        "[intl]\nsLanguage=enu\nsCountry=United States\niCountry=1\nsList=,\niMeasure=1\n"
        "sDecimal=.\nsThousand=,\nsCurrency=$\niCurrency=0\niNegCurr=0\niCurrDigits=2\n"
        "iDigits=2\n[Colors]\nWindow=255 255 255\n";
    if (fd >= 0) {
      if (write(fd, body.data(), body.size()) < 0) path_.clear();
      timespec old{};
      clock_gettime(CLOCK_REALTIME, &old);
      old.tv_sec -= 3600;
      const timespec times[2] = {old, old};
      futimens(fd, times);
      close(fd);
    }
    win16::SetWinIniPath(path_.c_str());
  }
  ~WinIni() {
    win16::SetWinIniPath(nullptr);
    std::remove(path_.c_str());
  }

 private:
  std::string path_;
};

void BM_GetProfileString(benchmark::State& state) {
  WinIni ini;
  char buffer[4];
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetProfileString("intl", "sThousand", ",", buffer, sizeof buffer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GetProfileString);

void BM_GetProfileStringAbsentKey(benchmark::State& state) {
  WinIni ini;
  char buffer[4];
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetProfileString("intl", "sTime", ":", buffer, sizeof buffer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GetProfileStringAbsentKey);

void BM_GetProfileInt(benchmark::State& state) {
  WinIni ini;
  for (auto _ : state) benchmark::DoNotOptimize(GetProfileInt("intl", "iCurrDigits", 2));
}
BENCHMARK(BM_GetProfileInt);

// A message posted and retrieved, alone: the cost the next line adds a read to.
void BM_RetrievedMessage(benchmark::State& state) {
  WinIni ini;
  MSG m;
  for (auto _ : state) {
    PostMessage(0, WM_NULL, 0, 0);
    benchmark::DoNotOptimize(PeekMessage(&m, 0, 0, 0, PM_REMOVE));
  }
}
BENCHMARK(BM_RetrievedMessage);

// A retrieved message, then the read after it, which looks at the file's stamp first.
void BM_GetProfileStringAfterRetrievedMessage(benchmark::State& state) {
  WinIni ini;
  MSG m;
  char buffer[4];
  for (auto _ : state) {
    PostMessage(0, WM_NULL, 0, 0);
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);
    benchmark::DoNotOptimize(GetProfileString("intl", "sDecimal", ".", buffer, sizeof buffer));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GetProfileStringAfterRetrievedMessage);

// Another process's change of the file, and the time until the platform has learned of it: the
// file's first byte written again in place from outside the layer (the same byte, so that the
// file stays as it was), then a wait for the watcher's count to move.
void BM_OutsideChangeLearned(benchmark::State& state) {
  WinIni ini;
  const int fd = open(win16::GetWinIniPath(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return state.SkipWithError("the file could not be opened");
  GetProfileInt("intl", "iNegCurr", -1);
  for (auto _ : state) {
    const uint64_t before = win16::WinIniNews();
    if (pwrite(fd, "[", 1, 0) != 1) state.SkipWithError("the file could not be written");
    if (!win16::WaitForWinIniNews(before, 1000)) state.SkipWithError("the change went unseen");
  }
  close(fd);
}
BENCHMARK(BM_OutsideChangeLearned)->UseRealTime();

// A WIN.INI of `lines` lines: [windows] and [intl] at the top, then other programs' sections.
class LargeWinIni {
 public:
  explicit LargeWinIni(int lines) {
    char name[] = "/tmp/profile_bench_XXXXXX";
    const int fd = mkstemp(name);
    path_ = name;
    std::string body =
        "[windows]\nBeep=yes\n[intl]\nsDecimal=.\nsThousand=,\nsCurrency=$\niCurrency=0\n"
        "iNegCurr=0\niCurrDigits=2\niDigits=2\n";
    int made = 10;
    for (int section = 0; made < lines; ++section) {
      body += "[Program" + std::to_string(section) + "]\n";
      ++made;
      for (int key = 0; key < 9 && made < lines; ++key, ++made) {
        body += "Setting" + std::to_string(key) + "=value of setting " + std::to_string(key) + "\n";
      }
    }
    if (fd >= 0) {
      if (write(fd, body.data(), body.size()) != static_cast<ssize_t>(body.size())) path_.clear();
      close(fd);
    }
    win16::SetWinIniPath(path_.c_str());
  }
  ~LargeWinIni() {
    win16::SetWinIniPath(nullptr);
    std::remove(path_.c_str());
  }

 private:
  std::string path_;
};

// WriteProfileString of a key of [intl] (a value of the same length, or of another length
// with change:2), then the read of it and a retrieved message, in wall time: what a change of
// the locale costs the program that makes it.
void BM_WriteProfileStringThenRead(benchmark::State& state) {
  LargeWinIni ini(static_cast<int>(state.range(0)));
  const char* values[2] = {"1", state.range(1) == 2 ? "10" : "0"};
  int flip = 0;
  MSG m;
  // The copy taken before the first write, as a program has read its settings by then.
  benchmark::DoNotOptimize(GetProfileInt("intl", "iNegCurr", -1));
  for (auto _ : state) {
    WriteProfileString("intl", "iNegCurr", values[flip]);
    flip ^= 1;
    PostMessage(0, WM_NULL, 0, 0);
    PeekMessage(&m, 0, 0, 0, PM_REMOVE);
    benchmark::DoNotOptimize(GetProfileInt("intl", "iNegCurr", -1));
  }
}
BENCHMARK(BM_WriteProfileStringThenRead)
    ->ArgNames({"lines", "change"})
    ->ArgsProduct({{10, 1000, 100000}, {1, 2}})
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
