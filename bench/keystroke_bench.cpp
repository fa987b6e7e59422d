// The keystroke path through the host with the real control module: a key goes in as the
// keyboard driver reports it, the message loop translates and dispatches what it makes, and
// the control edits, reformats, redraws into the window surface and raises Change, exactly as
// for a user. Each benchmark runs in strict mode (every record moved at each host entry and
// message) and with strict mode off, and counts the heap allocations of the steady state per
// message handled.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "allocation_hook.h"
#include "keystroke_host.h"
#include "ratio_report.h"
#include "win16/input.h"
#include "win16/paint.h"
#include "win16/user.h"

#ifdef KEYSTROKE_BENCH_QT
#include "qt_spinbox_peer.h"
#endif

namespace {

using bench::KeystrokeHost;

// The amount a user edits, with the caret right before the decimal character.
constexpr const char* kAmount = "$1,234.56";
constexpr LONG kBeforeDecimal = 6;

// Adds the allocation and message counts of the timed loop as per-message figures.
class Counts {
 public:
  explicit Counts(const KeystrokeHost& host) : host_(host) {}
  void Start() {
    allocations_ = bench::AllocationCount();
    messages_ = host_.messages();
  }
  void Report(benchmark::State& state) const {
    const double messages = static_cast<double>(host_.messages() - messages_);
    const double allocations = static_cast<double>(bench::AllocationCount() - allocations_);
    state.counters["msgs/iter"] =
        messages / static_cast<double>(state.iterations() > 0 ? state.iterations() : 1);
    state.counters["allocs/msg"] = messages > 0 ? allocations / messages : allocations;
  }

 private:
  const KeystrokeHost& host_;
  uint64_t allocations_ = 0;
  uint64_t messages_ = 0;
};

bool Strict(const benchmark::State& state) {
  return state.range(0) != 0;
}

// A digit typed before the decimal character of a money amount with grouping: WM_KEYDOWN,
// WM_CHAR with KeyPress, the insertion, the reformat to "$12,347.56", the redraw, Change,
// WM_KEYUP. The text is put back before each key, so every key does the same work.
void BM_TypedDigit(benchmark::State& state) {
  KeystrokeHost host(Strict(state));
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  for (int i = 0; i < 64; ++i) host.Show(kAmount, kBeforeDecimal), host.Stroke('7');
  Counts counts(host);
  counts.Start();
  for (auto _ : state) {
    host.Show(kAmount, kBeforeDecimal);
    host.Stroke('7');
  }
  counts.Report(state);
  if (std::strcmp(host.Text(), "$12,347.56") != 0) state.SkipWithError(host.Text());
}
BENCHMARK(BM_TypedDigit)->ArgName("strict")->Arg(0)->Arg(1);

// Backspace after the last digit: "$1,234.56" becomes "$1,234.50".
void BM_Backspace(benchmark::State& state) {
  KeystrokeHost host(Strict(state));
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  const LONG end = static_cast<LONG>(std::strlen(kAmount));
  for (int i = 0; i < 64; ++i) host.Show(kAmount, end), host.Stroke(VK_BACK);
  Counts counts(host);
  counts.Start();
  for (auto _ : state) {
    host.Show(kAmount, end);
    host.Stroke(VK_BACK);
  }
  counts.Report(state);
  if (std::strcmp(host.Text(), "$1,234.50") != 0) state.SkipWithError(host.Text());
}
BENCHMARK(BM_Backspace)->ArgName("strict")->Arg(0)->Arg(1);

// Ctrl+V over the whole text with "98765.4" on the clipboard: the paste goes in as WM_SETTEXT
// and comes out as "$98,765.40".
void BM_Paste(benchmark::State& state) {
  KeystrokeHost host(Strict(state));
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  host.PutClipboard("98765.4");
  const LONG length = static_cast<LONG>(std::strlen(kAmount));
  for (int i = 0; i < 64; ++i) host.Show(kAmount, 0, length), host.CtrlStroke('V');
  Counts counts(host);
  counts.Start();
  for (auto _ : state) {
    host.Show(kAmount, 0, length);
    host.CtrlStroke('V');
  }
  counts.Report(state);
  if (std::strcmp(host.Text(), "$98,765.40") != 0) state.SkipWithError(host.Text());
}
BENCHMARK(BM_Paste)->ArgName("strict")->Arg(0)->Arg(1);

// A click on the increment button: the press steps the value through the host's property
// services ("$1,234.56" to "$1,235.56"), the repeat loop sees the release at once.
void BM_SpinStep(benchmark::State& state) {
  KeystrokeHost host(Strict(state));
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  for (int i = 0; i < 64; ++i) host.Show(kAmount, 0), host.ClickSpinUp();
  Counts counts(host);
  counts.Start();
  for (auto _ : state) {
    host.Show(kAmount, 0);
    host.ClickSpinUp();
  }
  counts.Report(state);
  if (std::strcmp(host.Text(), "$1,235.56") != 0) state.SkipWithError(host.Text());
}
BENCHMARK(BM_SpinStep)->ArgName("strict")->Arg(0)->Arg(1);

// The whole 120 x 24 control with its spin buttons painted on WM_PAINT: border, fill, text,
// selection and both buttons, into the window surface.
void BM_FullPaint(benchmark::State& state) {
  KeystrokeHost host(Strict(state));
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  host.Show(kAmount, kBeforeDecimal);
  for (int i = 0; i < 64; ++i) host.Repaint();
  Counts counts(host);
  counts.Start();
  for (auto _ : state) host.Repaint();
  counts.Report(state);
}
BENCHMARK(BM_FullPaint)->ArgName("strict")->Arg(0)->Arg(1);

// The same after other drawing on the form, which leaves the control nothing of its picture to
// count on: every part of it drawn again.
void BM_FullPaintDrawnOver(benchmark::State& state) {
  KeystrokeHost host(Strict(state));
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  host.Show(kAmount, kBeforeDecimal);
  for (int i = 0; i < 64; ++i) host.DrawBeside(), host.Repaint();
  Counts counts(host);
  counts.Start();
  for (auto _ : state) {
    host.DrawBeside();
    host.Repaint();
  }
  counts.Report(state);
}
BENCHMARK(BM_FullPaintDrawnOver)->ArgName("strict")->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
  std::vector<bench::Ratio> ratios;
  std::vector<bench::Bound> bounds = {
      {"typed digit, strict mode off", "BM_TypedDigit/strict:0", 5000.0},
  };
  const std::vector<std::string> floor = {"BM_PhysicalFloor"};
  std::vector<bench::Within> withins = {
      {"typed digit (off) vs the physical floor", {"BM_TypedDigit/strict:0"}, floor, 3.0},
      {"Backspace (off) vs the physical floor", {"BM_Backspace/strict:0"}, floor, 4.0},
      {"paste (off) vs the physical floor", {"BM_Paste/strict:0"}, floor, 4.0},
      {"spin step (off) vs the physical floor", {"BM_SpinStep/strict:0"}, floor, 5.0},
      {"full paint (off) vs the blit of its pixels",
       {"BM_FullPaint/strict:0"},
       {"BM_Blit/scale:0"},
       1.5},
      {"full paint after other drawing (off) vs the blit",
       {"BM_FullPaintDrawnOver/strict:0"},
       {"BM_Blit/scale:0"},
       1.5},
      {"paint, 100 characters vs 10", {"BM_PaintText/length:100"}, {"BM_PaintText/length:10"}, 1.3},
      {"paint, 400 characters vs 10", {"BM_PaintText/length:400"}, {"BM_PaintText/length:10"}, 1.3},
      {"caret step, 100 characters vs 10",
       {"BM_CaretStep/length:100"},
       {"BM_CaretStep/length:10"},
       3.0},
      {"caret step, 400 characters vs 10",
       {"BM_CaretStep/length:400"},
       {"BM_CaretStep/length:10"},
       3.0},
  };
  for (int k = 1; k <= 3; ++k) {
    const std::string scale = "/scale:" + std::to_string(k);
    withins.push_back({"full paint at " + std::to_string(k) + "x vs the blit of its pixels",
                       {"BM_PaintAtSize" + scale},
                       {"BM_Blit" + scale},
                       1.5});
    withins.push_back({"typed digit at " + std::to_string(k) + "x vs the physical floor",
                       {"BM_TypedDigitAtSize" + scale},
                       floor,
                       3.0});
  }
#ifdef KEYSTROKE_BENCH_QT
  bench::InitQtPeer(argc, argv);
  ratios = {
      {"typed digit (off) vs QDoubleSpinBox key with repaint",
       {"BM_TypedDigit/strict:0"},
       {"BM_QDoubleSpinBoxKey/repaint:1/manual_time"},
       8.0},
      {"typed digit (strict) vs QDoubleSpinBox key with repaint",
       {"BM_TypedDigit/strict:1"},
       {"BM_QDoubleSpinBoxKey/repaint:1/manual_time"},
       8.0},
      {"typed digit (off) vs QDoubleSpinBox key without repaint",
       {"BM_TypedDigit/strict:0"},
       {"BM_QDoubleSpinBoxKey/repaint:0/manual_time"},
       1.0},
  };
#endif
  return bench::RunWithSummary(argc, argv, std::move(ratios), std::move(bounds),
                               std::move(withins));
}
