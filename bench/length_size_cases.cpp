// Costs that must not grow with what is not seen, and how they grow with what is: the control
// painted and a caret step taken in texts of 10, 100 and 400 characters, of which about twenty
// show; the control painted and a digit typed at 1, 2 and 3 times its size, beside the store of
// as many pixels. Strict mode off, as the figures are quoted.
#include <benchmark/benchmark.h>

#include <string>

#include "keystroke_host.h"
#include "win16/user.h"

namespace {

using bench::KeystrokeHost;

// A money text of `length` characters: "$12,347.56" at ten, and longer amounts of the same
// kind, "$1,234,567,890,123,...", ending in cents.
std::string AmountOfLength(size_t length) {
  std::string digits = "$12";
  const std::string groups = ",345,678,901";
  size_t i = 0;
  while (digits.size() + 3 < length) digits += groups[i++ % groups.size()];
  // A group separator just before the cents would not be a display text.
  if (digits.back() == ',') digits.back() = '4';
  return digits + ".56";
}

// The whole control painted with the text scrolled to its end, where the caret is: the
// glyphs before the visible part are the ones that must cost nothing.
void BM_PaintText(benchmark::State& state) {
  KeystrokeHost host(false);
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  const std::string text = AmountOfLength(static_cast<size_t>(state.range(0)));
  const auto end = static_cast<LONG>(text.size());
  host.Show(text.c_str(), end);
  for (int i = 0; i < 64; ++i) host.Repaint();
  for (auto _ : state) host.Repaint();
  state.SetLabel(std::to_string(text.size()) + " characters");
}
BENCHMARK(BM_PaintText)->ArgName("length")->Arg(10)->Arg(100)->Arg(400);

// The Left key from the end of the text: the caret moves one place and the control redraws,
// the text kept in view.
void BM_CaretStep(benchmark::State& state) {
  KeystrokeHost host(false);
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  const std::string text = AmountOfLength(static_cast<size_t>(state.range(0)));
  const auto end = static_cast<LONG>(text.size());
  for (int i = 0; i < 64; ++i) host.Show(text.c_str(), end), host.Stroke(VK_LEFT);
  for (auto _ : state) {
    host.Show(text.c_str(), end);
    host.Stroke(VK_LEFT);
  }
  if (host.Text() != text) state.SkipWithError("the text changed");
}
BENCHMARK(BM_CaretStep)->ArgName("length")->Arg(10)->Arg(100)->Arg(400);

// The control at 1, 2 and 3 times 120 x 24, its font as many times as large: the whole of it
// painted, and a digit typed before the decimal character.
void BM_PaintAtSize(benchmark::State& state) {
  KeystrokeHost host(false, static_cast<int>(state.range(0)));
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  host.Show("$1,234.56", 6);
  for (int i = 0; i < 64; ++i) host.Repaint();
  for (auto _ : state) host.Repaint();
}
BENCHMARK(BM_PaintAtSize)->ArgName("scale")->Arg(1)->Arg(2)->Arg(3);

void BM_TypedDigitAtSize(benchmark::State& state) {
  KeystrokeHost host(false, static_cast<int>(state.range(0)));
  if (!host.ok()) return state.SkipWithError("the control module did not load");
  for (int i = 0; i < 64; ++i) host.Show("$1,234.56", 6), host.Stroke('7');
  for (auto _ : state) {
    host.Show("$1,234.56", 6);
    host.Stroke('7');
  }
  if (std::string(host.Text()) != "$12,347.56") state.SkipWithError(host.Text());
}
BENCHMARK(BM_TypedDigitAtSize)->ArgName("scale")->Arg(1)->Arg(2)->Arg(3);

}  // namespace
