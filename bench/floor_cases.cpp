// What a keystroke cannot go below on this machine, measured in the same program as the
// keystroke itself: a kilobyte copied (the text buffer and its undo copy are a kilobyte each),
// "$1,234.56" with a typed digit formatted again, and the control's pixels stored once. And the
// store of a control's pixels alone, at each size, which a full paint is measured against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "contracts/realinputdata.h"
#include "numtext/display_format.h"

namespace bench {
namespace {

// A form's surface and a picture of the control to be stored into it, row by row, as a blit
// from a picture kept aside would.
class Blit {
 public:
  Blit(int width, int height, int surfaceWidth)
      : width_(width),
        height_(height),
        surfaceWidth_(surfaceWidth),
        picture_(static_cast<size_t>(width) * height, 0x00C0C0C0u),
        surface_(static_cast<size_t>(surfaceWidth) * (height + 16), 0x00FFFFFFu) {}
  void operator()() {
    const uint32_t* from = picture_.data();
    uint32_t* to = surface_.data() + static_cast<size_t>(8) * surfaceWidth_ + 8;
    for (int y = 0; y < height_; ++y) {
      std::memcpy(to, from, static_cast<size_t>(width_) * sizeof(uint32_t));
      from += width_;
      to += surfaceWidth_;
    }
    benchmark::DoNotOptimize(surface_.data());
    benchmark::ClobberMemory();
  }

 private:
  int width_;
  int height_;
  int surfaceWidth_;
  std::vector<uint32_t> picture_;
  std::vector<uint32_t> surface_;
};

DisplayFormat Money() {
  DisplayFormat f{};
  f.decimal = '.';
  f.thousands = ',';
  f.money = true;
  f.decimals = 2;
  f.group = true;
  f.symbol[0] = '$';
  return f;
}

// A kilobyte copied, the digit's text formatted, the control's 120 x 24 pixels stored.
void BM_PhysicalFloor(benchmark::State& state) {
  static char from[kTextBufferSize];
  static char to[kTextBufferSize];
  std::memset(from, '1', sizeof from);
  char work[kTextBufferSize];
  char out[kTextBufferSize];
  const DisplayFormat money = Money();
  Blit blit(120, 24, 320);
  for (auto _ : state) {
    std::memcpy(to, from, sizeof to);
    benchmark::ClobberMemory();
    benchmark::DoNotOptimize(FormatNumberText("$1,2347.56", money, work, out));
    blit();
  }
  if (std::strcmp(out, "$12,347.56") != 0) state.SkipWithError(out);
}
BENCHMARK(BM_PhysicalFloor);

// The control's pixels stored at 1, 2 and 3 times 120 x 24 (0: the default look's 120 x 24 on
// its 320-pixel form).
void BM_Blit(benchmark::State& state) {
  const int k = static_cast<int>(state.range(0));
  Blit blit(120 * (k > 0 ? k : 1), 24 * (k > 0 ? k : 1), k > 0 ? 400 : 320);
  for (auto _ : state) blit();
}
BENCHMARK(BM_Blit)->ArgName("scale")->Arg(0)->Arg(1)->Arg(2)->Arg(3);

}  // namespace
}  // namespace bench
