// A strict or lenient host with the real control module loaded, one KoRealInput control named
// Amount (120 x 24, money style with grouping, spin buttons at the right) on a form, holding
// the focus, and a WIN.INI of the benchmark's own. Keys and clicks go in as the drivers report
// them and are handled by a message loop as a form's program runs it, counting the messages.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/realinputdata.h"
#include "vbhost/host.h"
#include "win16/gdi.h"
#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace bench {

// Input that the loop asks for when its queue is empty: a press and a release of the left
// button, kept in place so that giving it again and again allocates nothing.
class ClickSource : public win16::InputSource {
 public:
  void Click(win16::MousePoint at) {
    for (win16::InputEvent& e : events_) {
      e = win16::InputEvent{0, win16::InputEvent::Kind::MouseButton};
      e.at = at;
    }
    events_[0].down = true;
    next_ = 0;
  }
  bool Deliver(DWORD now) override {
    if (next_ >= kEvents) return false;
    events_[next_].due = now;
    if (win16::DeliverInputEvent(events_[next_])) ++next_;
    return true;
  }
  win16::DueTime NextDue(DWORD now) override {
    if (next_ >= kEvents) return {};
    return now;
  }

 private:
  static constexpr int kEvents = 2;
  win16::InputEvent events_[kEvents]{};
  int next_ = kEvents;
};

class KeystrokeHost {
 public:
  // With `scale` 0 the control has the default look, the system font; with 1, 2 or 3 it is
  // that many times 120 x 24 pixels with a 9-point DejaVu Sans as many times as large, on a
  // form wide enough for the largest.
  explicit KeystrokeHost(bool strict, int scale = 0) {
    char name[] = "/tmp/keystroke_bench_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return;
    iniPath_ = name;
    const std::string body =
        "[windows]\nBeep=yes\n[intl]\nsDecimal=.\nsThousand=,\nsCurrency=$\niCurrency=0\n"
        "iNegCurr=0\niCurrDigits=2\niDigits=2\n";
    const bool written = write(fd, body.data(), body.size()) == static_cast<ssize_t>(body.size());
    close(fd);
    if (!written) return;
    win16::ResetForTest();
    win16::SetWinIniPath(iniPath_.c_str());
    win16::SetInputSource(&clicks_);
    host_ = std::make_unique<vbhost::Host>();
    host_->SetStrict(strict);
    if (host_->LoadControlLibrary(KOINREL_PATH) == 0) return;
    const int k = scale > 0 ? scale : 1;
    const HWND form = host_->CreateForm("Form", scale > 0 ? 400 : 320, 200);
    std::vector<vbhost::SavedProperty> properties = {
        {"Left", int64_t{8}},        {"Top", int64_t{8}},          {"Width", int64_t{120 * k}},
        {"Height", int64_t{24 * k}}, {"MoneyFormat", int64_t{-1}}, {"Separator", int64_t{-1}},
        {"Spin", int64_t{2}},        {"SpinChangeReal", 1.0}};
    if (scale > 0) {
      properties.push_back({"FontName", std::string("DejaVu Sans")});
      properties.push_back({"FontSize", 9.0 * k});
    }
    hctl_ = host_->AddControl(form, "KoRealInput", "Amount", properties);
    if (hctl_ == 0) return;
    hwnd_ = host_->ControlHwnd(hctl_);
    SetFocus(hwnd_);
    Pump();
  }

  ~KeystrokeHost() {
    if (OpenClipboard(0)) {
      EmptyClipboard();
      CloseClipboard();
    }
    host_.reset();
    win16::SetInputSource(nullptr);
    win16::SetWinIniPath(nullptr);
    if (!iniPath_.empty()) std::remove(iniPath_.c_str());
  }

  KeystrokeHost(const KeystrokeHost&) = delete;
  KeystrokeHost& operator=(const KeystrokeHost&) = delete;

  bool ok() const { return hwnd_ != 0; }
  uint64_t messages() const { return messages_; }

  // The text and selection as earlier typing would have left them, written straight into the
  // control's buffer and record: no message, no allocation.
  void Show(const char* text, LONG selStart, LONG selLength = 0) {
    std::strcpy(Text(), text);
    auto* rec = static_cast<RealInputData*>(MapSL(VBDerefControl(hctl_)));
    rec->SelStart = selStart;
    rec->SelLength = selLength;
  }
  char* Text() const {
    const auto* rec = static_cast<const RealInputData*>(MapSL(VBDerefControl(hctl_)));
    return static_cast<char*>(MapSL(rec->lpText));
  }

  // A key pressed and released, each handled by the loop before the next, as a user types.
  void Stroke(BYTE vk) {
    win16::KeyEvent(vk, true);
    Pump();
    win16::KeyEvent(vk, false);
    Pump();
  }
  void CtrlStroke(BYTE vk) {
    win16::KeyEvent(VK_CONTROL, true);
    Pump();
    Stroke(vk);
    win16::KeyEvent(VK_CONTROL, false);
    Pump();
  }

  // The increment button of the spin buttons at the right, pressed and released.
  void ClickSpinUp() {
    clicks_.Click(win16::MousePoint{hwnd_, POINT{110, 5}});
    Pump();
  }

  // The whole control invalidated and painted at once.
  void Repaint() {
    InvalidateRect(hwnd_, nullptr, TRUE);
    UpdateWindow(hwnd_);
    ++messages_;
  }

  // A pixel of the form drawn beside the control, as any other drawing on the screen would:
  // the control's next drawing can no longer count on what it drew before.
  void DrawBeside() {
    const HWND form = GetParent(hwnd_);
    const HDC dc = GetDC(form);
    SetPixel(dc, 2, 2, RGB(0, 0, 255));
    ReleaseDC(form, dc);
  }

  void PutClipboard(std::string_view text) {
    const HGLOBAL h =
        GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    char* p = static_cast<char*>(MapSL(GlobalLock(h)));
    if (p == nullptr) return;
    text.copy(p, text.size());
    p[text.size()] = '\0';
    GlobalUnlock(h);
    if (!OpenClipboard(0)) return;
    EmptyClipboard();
    SetClipboardData(CF_TEXT, h);
    CloseClipboard();
  }

 private:
  // Handles what is queued and what the input source has, as the form's loop does.
  void Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) {
      ++messages_;
      if (host_->TakeFormKey(m)) continue;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }

  std::string iniPath_;
  ClickSource clicks_;
  std::unique_ptr<vbhost::Host> host_;
  HCTL hctl_ = 0;
  HWND hwnd_ = 0;
  uint64_t messages_ = 0;
};

}  // namespace bench
