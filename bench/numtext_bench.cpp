// The number text engine over typical texts: the formatting and parsing steps on their own,
// and through the host on a control of the real module with the locale read from WIN.INI as
// every call of the control does; beside them ICU's cached currency formatter and its parser
// on the same values, with the ratios summed up at the end of the run.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "contracts/realinputdata.h"
#include "numtext/decimal_printer.h"
#include "numtext/display_format.h"
#include "numtext/display_number.h"
#include "numtext/single_range.h"
#include "win16/platform.h"

#include "bench/ratio_report.h"

#ifdef NUMTEXT_BENCH_CONTROL
#include <memory>

#include "contracts/host_api.h"
#include "numtext/format_display_text.h"
#include "numtext/parse_display_text.h"
#include "vbhost/host.h"
#include "win16/kernel.h"
#include "win16/user.h"
#endif

#ifdef NUMTEXT_BENCH_ICU
#include <unicode/curramt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/numfmt.h>
#include <unicode/unistr.h>
#endif

namespace {

const char* const kTypicalTexts[] = {
    "", "7", "1234.5", "-1,234,567.89", "($1,234.50)", "0.001", "99999999.995"};
// The numbers those texts hold, for the peer, which formats numbers rather than texts; the
// empty text has none.
const double kTypicalValues[] = {0.0, 7.0, 1234.5, -1234567.89, -1234.5, 0.001, 99999999.995};
constexpr int kFirstValue = 1;
constexpr int kLastValue = 6;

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
// A control of the real module on a form, in a strict or lenient host, with the locale read
// from WIN.INI at every call.
class BenchControl {
 public:
  explicit BenchControl(bool strict) {
    host_ = std::make_unique<vbhost::Host>();
    host_->SetStrict(strict);
    if (host_->LoadControlLibrary(KOINREL_PATH) == 0) return;
    const HWND form = host_->CreateForm("Form", 320, 200);
    hctl_ = host_->AddControl(form, "KoRealInput", "Amount",
                              {{"MoneyFormat", int64_t{-1}}, {"Separator", int64_t{-1}}});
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

// The text assigned afresh and brought into its display form with the caret, as every edit
// ends: "1234.5" becomes "$1,234.50".
void BM_FormatDisplayText(benchmark::State& state) {
  WinIni ini;
  BenchControl control(state.range(1) != 0);
  if (!control.ok()) return state.SkipWithError("the control module did not load");
  const char* text = kTypicalTexts[state.range(0)];
  // The text block is locked for the control's life, so its buffer stays where it is even as
  // strict mode moves the record; the window stays the same. Looked up once, so that the loop
  // times the operation and not the benchmark's own look-ups.
  char* const buffer = control.Text();
  const HWND hwnd = control.hwnd();
  for (auto _ : state) {
    std::strcpy(buffer, text);
    FormatDisplayText(control.hctl(), hwnd, 0);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_FormatDisplayText)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 6, 1), {0, 1}})
    ->ArgNames({"text", "strict"});

// The value of the display text of each typical number, as a ValueReal read derives it.
void BM_ParseDisplayText(benchmark::State& state) {
  WinIni ini;
  BenchControl control(state.range(1) != 0);
  if (!control.ok()) return state.SkipWithError("the control module did not load");
  char work[kTextBufferSize];
  char shown[kTextBufferSize];
  FormatNumberText(kTypicalTexts[state.range(0)], TypicalMoney(), work, shown);
  control.Rec().MaxReal = 3.3e38f;
  control.Rec().MinReal = -1.1e38f;
  for (auto _ : state) benchmark::DoNotOptimize(ParseDisplayText(control.hctl(), shown));
  state.SetLabel(shown);
}
BENCHMARK(BM_ParseDisplayText)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 6, 1), {0, 1}})
    ->ArgNames({"text", "strict"});

// A message posted and retrieved, as a keystroke's loop retrieves one before the control
// formats: the freshness of the WIN.INI copy is owed afresh after each retrieved message, so the
// first formatting pass after it pays for the check. This benchmark is the retrieval (and the
// text's copy) alone, which the pass's figure below has taken away.
void RetrieveMessage() {
  MSG m;
  PostMessage(0, WM_NULL, 0, 0);
  PeekMessage(&m, 0, 0, 0, PM_REMOVE);
}

void BM_RetrieveMessage(benchmark::State& state) {
  WinIni ini;
  BenchControl control(false);
  if (!control.ok()) return state.SkipWithError("the control module did not load");
  char* const buffer = control.Text();
  const char* text = kTypicalTexts[state.range(0)];
  for (auto _ : state) {
    RetrieveMessage();
    std::strcpy(buffer, text);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RetrieveMessage)->ArgName("text")->DenseRange(1, 6);

// The first formatting pass after a retrieved message, with the freshness check it owes.
void BM_FormatAfterMessage(benchmark::State& state) {
  WinIni ini;
  BenchControl control(state.range(1) != 0);
  if (!control.ok()) return state.SkipWithError("the control module did not load");
  const char* text = kTypicalTexts[state.range(0)];
  char* const buffer = control.Text();
  const HWND hwnd = control.hwnd();
  for (auto _ : state) {
    RetrieveMessage();
    std::strcpy(buffer, text);
    FormatDisplayText(control.hctl(), hwnd, 0);
  }
  state.SetLabel(text);
}
BENCHMARK(BM_FormatAfterMessage)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 6, 1), {0, 1}})
    ->ArgNames({"text", "strict"});

// The retrieval alone, for the parse.
void BM_RetrieveMessageOnly(benchmark::State& state) {
  WinIni ini;
  BenchControl control(false);
  if (!control.ok()) return state.SkipWithError("the control module did not load");
  for (auto _ : state) {
    RetrieveMessage();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RetrieveMessageOnly);

// The first parse after a retrieved message, with the freshness check it owes.
void BM_ParseAfterMessage(benchmark::State& state) {
  WinIni ini;
  BenchControl control(state.range(1) != 0);
  if (!control.ok()) return state.SkipWithError("the control module did not load");
  char work[kTextBufferSize];
  char shown[kTextBufferSize];
  FormatNumberText(kTypicalTexts[state.range(0)], TypicalMoney(), work, shown);
  control.Rec().MaxReal = 3.3e38f;
  control.Rec().MinReal = -1.1e38f;
  for (auto _ : state) {
    RetrieveMessage();
    benchmark::DoNotOptimize(ParseDisplayText(control.hctl(), shown));
  }
  state.SetLabel(shown);
}
BENCHMARK(BM_ParseAfterMessage)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 6, 1), {0, 1}})
    ->ArgNames({"text", "strict"});
#endif

#ifdef NUMTEXT_BENCH_ICU
// ICU's currency formatter for en-US, built once and kept, as a program that cares would.
const icu::number::LocalizedNumberFormatter& IcuMoney() {
  static const icu::number::LocalizedNumberFormatter formatter = [] {
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit dollar(u"USD", status);
    return icu::number::NumberFormatter::withLocale(icu::Locale::getUS())
        .unit(dollar)
        .grouping(UNUM_GROUPING_AUTO);
  }();
  return formatter;
}

// The value formatted to its money text, which is taken out as a string: "$1,234.50".
void BM_IcuFormatCurrency(benchmark::State& state) {
  const double v = kTypicalValues[state.range(0)];
  const icu::number::LocalizedNumberFormatter& formatter = IcuMoney();
  icu::UnicodeString shown;
  for (auto _ : state) {
    UErrorCode status = U_ZERO_ERROR;
    shown = formatter.formatDouble(v, status).toTempString(status);
    benchmark::DoNotOptimize(shown.length());
    if (U_FAILURE(status)) return state.SkipWithError(u_errorName(status));
  }
  std::string label;
  shown.toUTF8String(label);
  state.SetLabel(label);
}
BENCHMARK(BM_IcuFormatCurrency)->DenseRange(kFirstValue, kLastValue);

// The money text of each value read back by ICU's currency parser, made once and kept.
void BM_IcuParseCurrency(benchmark::State& state) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::NumberFormat> parser(
      icu::NumberFormat::createCurrencyInstance(icu::Locale::getUS(), status));
  if (U_FAILURE(status)) return state.SkipWithError(u_errorName(status));
  const icu::UnicodeString shown =
      IcuMoney().formatDouble(kTypicalValues[state.range(0)], status).toString(status);
  icu::Formattable value;
  for (auto _ : state) {
    parser->parse(shown, value, status);
    benchmark::DoNotOptimize(value.getDouble(status));
  }
  if (U_FAILURE(status)) return state.SkipWithError(u_errorName(status));
  std::string label;
  shown.toUTF8String(label);
  state.SetLabel(label);
}
BENCHMARK(BM_IcuParseCurrency)->DenseRange(kFirstValue, kLastValue);
#endif

// The names of one benchmark over the typical values that both sides format.
std::vector<std::string> OverValues(const std::string& stem, const std::string& tail = "") {
  std::vector<std::string> names;
  for (int i = kFirstValue; i <= kLastValue; ++i) names.push_back(stem + std::to_string(i) + tail);
  return names;
}

// The benchmarks of each pass after a retrieved message, less the retrieval's own.
std::vector<std::string> AfterMessage(const std::string& pass, const std::string& retrieval,
                                      const std::string& strict) {
  std::vector<std::string> names = OverValues(pass, strict);
  for (int i = kFirstValue; i <= kLastValue; ++i) {
    names.push_back("-" + retrieval + (retrieval.back() == ':' ? std::to_string(i) : ""));
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> icuFormat = OverValues("BM_IcuFormatCurrency/");
  const std::vector<std::string> icuParse = OverValues("BM_IcuParseCurrency/");
  return bench::RunWithSummary(
      argc, argv,
      {
          {"FormatNumberText vs ICU formatDouble", OverValues("BM_FormatNumberText/"), icuFormat,
           5.0},
          {"FormatDisplayText (strict off) vs ICU formatDouble",
           OverValues("BM_FormatDisplayText/text:", "/strict:0"), icuFormat, 3.0},
          {"FormatDisplayText (strict) vs ICU formatDouble",
           OverValues("BM_FormatDisplayText/text:", "/strict:1"), icuFormat, 3.0},
          {"ParseDisplayText (strict off) vs ICU parse",
           OverValues("BM_ParseDisplayText/text:", "/strict:0"), icuParse, 5.0},
          {"ParseDisplayText (strict) vs ICU parse",
           OverValues("BM_ParseDisplayText/text:", "/strict:1"), icuParse, 5.0},
          {"first FormatDisplayText after a message (off) vs ICU",
           AfterMessage("BM_FormatAfterMessage/text:", "BM_RetrieveMessage/text:", "/strict:0"),
           icuFormat, 3.0},
          {"first FormatDisplayText after a message (strict) vs ICU",
           AfterMessage("BM_FormatAfterMessage/text:", "BM_RetrieveMessage/text:", "/strict:1"),
           icuFormat, 3.0},
          {"first ParseDisplayText after a message (off) vs ICU parse",
           AfterMessage("BM_ParseAfterMessage/text:", "BM_RetrieveMessageOnly", "/strict:0"),
           icuParse, 5.0},
          {"first ParseDisplayText after a message (strict) vs ICU parse",
           AfterMessage("BM_ParseAfterMessage/text:", "BM_RetrieveMessageOnly", "/strict:1"),
           icuParse, 5.0},
      });
}
