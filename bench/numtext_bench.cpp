// The number text engine over typical texts: the formatting and parsing steps on their own,
// and with the locale read from a WIN.INI file as every call of the control does.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "control/realinputdata.h"
#include "numtext/decimal_printer.h"
#include "numtext/display_format.h"
#include "numtext/display_number.h"
#include "numtext/single_range.h"
#include "win16/platform.h"

#ifdef NUMTEXT_BENCH_CONTROL
#include <memory>

#include "control/host_api.h"
#include "numtext/format_display_text.h"
#include "numtext/parse_display_text.h"
#include "vbhost/host.h"
#include "win16/kernel.h"
#endif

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
    const double v = ReadDisplayNumber(text, '.', "$", scratch);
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

#ifdef NUMTEXT_BENCH_CONTROL
// The whole operations on a control of the test control library, in a strict host, with the
// locale read from WIN.INI at every call.
class BenchControl {
 public:
  BenchControl() {
    host_ = std::make_unique<vbhost::Host>();
    host_->LoadControlLibrary(TEXTCTL_PATH);
    const HWND form = host_->CreateForm("Form", 320, 200);
    hctl_ = host_->AddControl(form, "TextCtl", "Amount");
  }
  bool ok() const { return hctl_ != 0; }
  HCTL hctl() const { return hctl_; }
  HWND hwnd() const { return host_->ControlHwnd(hctl_); }
  RealInputData& Rec() const { return *static_cast<RealInputData*>(MapSL(VBDerefControl(hctl_))); }
  char* Text() const { return static_cast<char*>(MapSL(Rec().lpText)); }

 private:
  std::unique_ptr<vbhost::Host> host_;
  HCTL hctl_ = 0;
};

void BM_FormatDisplayText(benchmark::State& state) {
  WinIni ini;
  BenchControl control;
  if (!control.ok()) {
    state.SkipWithError("the test control did not load");
    return;
  }
  const char* text = kTypicalTexts[state.range(0)];
  control.Rec().MoneyFormat = -1;
  control.Rec().Separator = -1;
  control.Rec().DecimalPlaces = -1;
  for (auto _ : state) {
    std::strcpy(control.Text(), text);
    FormatDisplayText(control.hctl(), control.hwnd(), 0);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_FormatDisplayText)->DenseRange(0, 6);

void BM_ParseDisplayText(benchmark::State& state) {
  WinIni ini;
  BenchControl control;
  if (!control.ok()) {
    state.SkipWithError("the test control did not load");
    return;
  }
  const char* text = kTypicalTexts[state.range(0)];
  control.Rec().MaxReal = 3.3e38f;
  control.Rec().MinReal = -1.1e38f;
  for (auto _ : state) benchmark::DoNotOptimize(ParseDisplayText(control.hctl(), text));
  state.SetLabel(text);
}
BENCHMARK(BM_ParseDisplayText)->DenseRange(0, 6);
#endif

}  // namespace

BENCHMARK_MAIN();
