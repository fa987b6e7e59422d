// What grows with what is not seen: a keystroke on a form of 1, 10 and 100 controls; painting
// N invalidated controls of a form of 100; and a keystroke with a WIN.INI of 10, 1,000 and
// 100,000 lines, the file unchanged or just changed through WriteProfileString (the write and
// the key together). Keys go in as the keyboard driver reports them and a message loop handles
// them as a form's program runs it, so every key passes the retrieved message's look at the
// WIN.INI's freshness. Strict mode is off; the forms' figures are CPU times of the thread, the
// WIN.INI's wall times; the summary compares each case with the smallest one of its kind.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "contracts/realinputdata.h"
#include "vbhost/host.h"
#include "wall_report.h"
#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace {

// The amount a user edits, with the caret right before the decimal character.
constexpr const char* kAmount = "$1,234.56";
constexpr LONG kBeforeDecimal = 6;
constexpr const char* kTyped = "$12,347.56";

// A WIN.INI of `lines` lines: the usual [windows] and [intl] sections at the top, as a user's
// file has them, then sections of other programs' settings to make up the count.
std::string WinIniOf(int lines) {
  std::string text =
      "[windows]\nBeep=yes\n[intl]\nsDecimal=.\nsThousand=,\nsCurrency=$\niCurrency=0\n"
      "iNegCurr=0\niCurrDigits=2\niDigits=2\n";
  int made = 10;
  for (int section = 0; made < lines; ++section) {
    text += "[Program" + std::to_string(section) + "]\n";
    ++made;
    for (int key = 0; key < 9 && made < lines; ++key, ++made) {
      text += "Setting" + std::to_string(key) + "=value of setting " + std::to_string(key) + "\n";
    }
  }
  return text;
}

// A form of `controls` KoRealInput controls alike (64 x 22, money style with grouping, the
// text "$1,234.56") in a grid, the first one holding the focus, and a WIN.INI of its own.
class FormHost {
 public:
  FormHost(int controls, int iniLines) {
    char name[] = "/tmp/form_bench_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return;
    iniPath_ = name;
    const std::string body = WinIniOf(iniLines);
    const bool written = write(fd, body.data(), body.size()) == static_cast<ssize_t>(body.size());
    close(fd);
    if (!written) return;
    win16::ResetForTest();
    win16::SetWinIniPath(iniPath_.c_str());
    host_ = std::make_unique<vbhost::Host>();
    host_->SetStrict(false);
    if (host_->LoadControlLibrary(KOINREL_PATH) == 0) return;
    const HWND form = host_->CreateForm("Form", 640, 320);
    for (int i = 0; i < controls; ++i) {
      const bool first = i == 0;
      const HCTL hctl = host_->AddControl(form, "KoRealInput", "Amount" + std::to_string(i),
                                          {{"Left", int64_t{first ? 8 : 8 + ((i - 1) % 10) * 62}},
                                           {"Top", int64_t{first ? 8 : 40 + ((i - 1) / 10) * 24}},
                                           {"Width", int64_t{first ? 120 : 56}},
                                           {"Height", int64_t{first ? 24 : 20}},
                                           {"MoneyFormat", int64_t{-1}},
                                           {"Separator", int64_t{-1}}});
      if (hctl == 0) return;
      hctls_.push_back(hctl);
      hwnds_.push_back(host_->ControlHwnd(hctl));
    }
    SetFocus(hwnds_.front());
    Pump();
    ok_ = true;
  }
  ~FormHost() {
    host_.reset();
    win16::SetWinIniPath(nullptr);
    if (!iniPath_.empty()) std::remove(iniPath_.c_str());
  }
  FormHost(const FormHost&) = delete;
  FormHost& operator=(const FormHost&) = delete;

  bool ok() const { return ok_; }

  // The text and selection of the focused control as earlier typing would have left them,
  // written straight into its buffer and record: no message.
  void Show(const char* text, LONG selStart) {
    auto* rec = static_cast<RealInputData*>(MapSL(VBDerefControl(hctls_.front())));
    std::strcpy(static_cast<char*>(MapSL(rec->lpText)), text);
    rec->SelStart = selStart;
    rec->SelLength = 0;
  }
  const char* Text() const {
    const auto* rec = static_cast<const RealInputData*>(MapSL(VBDerefControl(hctls_.front())));
    return static_cast<const char*>(MapSL(rec->lpText));
  }

  // A key pressed and released, each handled by the loop before the next.
  void Stroke(BYTE vk) {
    win16::KeyEvent(vk, true);
    Pump();
    win16::KeyEvent(vk, false);
    Pump();
  }

  // The first `n` controls invalidated, background and all, and painted by the loop.
  void PaintFirst(size_t n) {
    for (size_t i = 0; i < n; ++i) InvalidateRect(hwnds_[i], nullptr, TRUE);
    Pump();
  }
  uint64_t paints() const { return paints_; }

 private:
  void Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      if (m.message == WM_PAINT) ++paints_;
      if (host_->TakeFormKey(m)) continue;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }

  std::string iniPath_;
  std::unique_ptr<vbhost::Host> host_;
  std::vector<HCTL> hctls_;
  std::vector<HWND> hwnds_;
  uint64_t paints_ = 0;
  bool ok_ = false;
};

void TypeDigits(FormHost& host, benchmark::State& state) {
  for (int i = 0; i < 64; ++i) host.Show(kAmount, kBeforeDecimal), host.Stroke('7');
  for (auto _ : state) {
    host.Show(kAmount, kBeforeDecimal);
    host.Stroke('7');
  }
  if (std::strcmp(host.Text(), kTyped) != 0) state.SkipWithError(host.Text());
}

// A digit typed into the focused control of a form of N controls.
void BM_FormKeystroke(benchmark::State& state) {
  FormHost host(static_cast<int>(state.range(0)), 10);
  if (!host.ok()) return state.SkipWithError("the form could not be made");
  TypeDigits(host, state);
}
BENCHMARK(BM_FormKeystroke)->ArgName("controls")->Arg(1)->Arg(10)->Arg(100);

// N controls of a form of 100 invalidated and painted, each through its WM_PAINT.
void BM_FormPaint(benchmark::State& state) {
  FormHost host(100, 10);
  if (!host.ok()) return state.SkipWithError("the form could not be made");
  const auto n = static_cast<size_t>(state.range(0));
  for (int i = 0; i < 16; ++i) host.PaintFirst(n);
  const uint64_t before = host.paints();
  for (auto _ : state) host.PaintFirst(n);
  const uint64_t painted = host.paints() - before;
  if (painted != n * static_cast<uint64_t>(state.iterations())) {
    state.SkipWithError("not every invalidated control was painted once");
  }
}
BENCHMARK(BM_FormPaint)->ArgName("invalidated")->Arg(1)->Arg(10)->Arg(100);

// A digit typed with a WIN.INI of L lines: unchanged (change:0); just changed through
// WriteProfileString, the write and the key together, with a value of the same length
// (change:1, iNegCurr between 0 and 1) or of another length (change:2, between 0 and 10). The
// negative format does not touch the positive amount typed, but every read of the key sees
// the new value.
void BM_WinIniKey(benchmark::State& state) {
  FormHost host(1, static_cast<int>(state.range(0)));
  if (!host.ok()) return state.SkipWithError("the form could not be made");
  const int64_t change = state.range(1);
  const char* values[2] = {"1", change == 2 ? "10" : "0"};
  int flip = 0;
  for (int i = 0; i < 16; ++i) host.Show(kAmount, kBeforeDecimal), host.Stroke('7');
  for (auto _ : state) {
    if (change != 0) {
      WriteProfileString("intl", "iNegCurr", values[flip]);
      flip ^= 1;
    }
    host.Show(kAmount, kBeforeDecimal);
    host.Stroke('7');
  }
  if (std::strcmp(host.Text(), kTyped) != 0) state.SkipWithError(host.Text());
  if (change != 0 && GetProfileInt("intl", "iNegCurr", -1) != std::atoi(values[flip ^ 1])) {
    state.SkipWithError("the last write is not what a read sees");
  }
}
BENCHMARK(BM_WinIniKey)
    ->ArgNames({"lines", "change"})
    ->ArgsProduct({{10, 1000, 100000}, {0, 1, 2}})
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return bench::RunWithWallSummary(
      argc, argv,
      {
          {"keystroke, form of 100 controls over form of 1", "BM_FormKeystroke/controls:100",
           "BM_FormKeystroke/controls:1", 1.1},
          {"keystroke, form of 10 controls over form of 1", "BM_FormKeystroke/controls:10",
           "BM_FormKeystroke/controls:1", 1.1},
          {"painting 100 invalidated controls over painting 1", "BM_FormPaint/invalidated:100",
           "BM_FormPaint/invalidated:1", 110},
          {"painting 10 invalidated controls over painting 1", "BM_FormPaint/invalidated:10",
           "BM_FormPaint/invalidated:1", 11},
          {"key, unchanged WIN.INI of 100,000 lines over one of 10",
           "BM_WinIniKey/lines:100000/change:0/real_time",
           "BM_WinIniKey/lines:10/change:0/real_time", 1.1},
      },
      {
          {"WIN.INI of 10 lines, write then key", "BM_WinIniKey/lines:10/change:1/real_time",
           200000},
          {"WIN.INI of 1,000 lines, write then key", "BM_WinIniKey/lines:1000/change:1/real_time",
           200000},
          {"WIN.INI of 100,000 lines, write then key",
           "BM_WinIniKey/lines:100000/change:1/real_time", 200000},
          {"WIN.INI of 100,000 lines, write of another length then key",
           "BM_WinIniKey/lines:100000/change:2/real_time", 200000},
      });
}
