// WIN.INI reads as the control makes them, served from the platform's copy of the file, and
// what a retrieved message adds: the look at the file's stamp that the next read makes.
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

}  // namespace

BENCHMARK_MAIN();
