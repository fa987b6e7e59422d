// The number text engine over typical texts: the formatting and parsing steps on their own,
// and with the locale read from a WIN.INI file as every call of the control does.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "control/realinputdata.h"
#include "numtext/decimal_printer.h"
#include "numtext/display_format.h"
#include "numtext/display_number.h"
#include "numtext/single_range.h"
#include "win16/platform.h"

namespace {

const char* const kTypicalTexts[] = {
    "", "7", "1234.5", "-1,234,567.89", "($1,234.50)", "0.001", "99999999.995"};

DisplayFormat TypicalMoney() {
  DisplayFormat f{};
  f.decimal = '.';
  f.thousands = ',';
  f.money = true;
  f.decimals = 2;
  f.group = true;
  f.symbol[0] = '$';
  return f;
}

void BM_FormatNumberText(benchmark::State& state) {
  const char* text = kTypicalTexts[state.range(0)];
  const DisplayFormat f = TypicalMoney();
  char work[kTextBufferSize];
  char out[kTextBufferSize];
  for (auto _ : state) {
    benchmark::DoNotOptimize(FormatNumberText(text, f, work, out));
    benchmark::ClobberMemory();
  }
  state.SetLabel(text);
}
BENCHMARK(BM_FormatNumberText)->DenseRange(0, 6);

void BM_PrintFixed(benchmark::State& state) {
  const double values[] = {0.0, 7.0, 1234.5, -1234567.89, 1.005, 0.001, 99999999.995};
  const double v = values[state.range(0)];
  char out[kPrintedNumberCapacity + 1];
  for (auto _ : state) {
    benchmark::DoNotOptimize(PrintFixed(v, 2, out));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PrintFixed)->DenseRange(0, 6);

void BM_ReadDisplayValue(benchmark::State& state) {
  const char* text = kTypicalTexts[state.range(0)];
  char scratch[kTextBufferSize];
  for (auto _ : state) {
    const double v = ReadDisplayNumber(text, '.', scratch);
    benchmark::DoNotOptimize(SingleWithinLimits(v, 3.3e38f, -1.1e38f));
  }
  state.SetLabel(text);
}
BENCHMARK(BM_ReadDisplayValue)->DenseRange(0, 6);

// The locale reads of one money formatting pass, from a WIN.INI with an [intl] section.
class WinIni {
 public:
  WinIni() {
    char name[] = "/tmp/numtext_bench_XXXXXX";
    const int fd = mkstemp(name);
    path_ = name;
    const std::string body =
        "[windows]\nBeep=yes\n[intl]\nsDecimal=.\nsThousand=,\nsCurrency=$\niCurrency=0\n"
        "iNegCurr=0\niCurrDigits=2\niDigits=2\n";
    if (fd >= 0) {
      if (write(fd, body.data(), body.size()) < 0) path_.clear();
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

void BM_ReadDisplayFormat(benchmark::State& state) {
  WinIni ini;
  for (auto _ : state) benchmark::DoNotOptimize(ReadDisplayFormat(-1, -1, -1));
}
BENCHMARK(BM_ReadDisplayFormat);

}  // namespace

BENCHMARK_MAIN();
