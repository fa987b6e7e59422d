// A KoRealInput control on a form of a strict host, with the user's hands: keys go in through
// the Windows layer's input, so that GetKeyState, TranslateMessage and KeyPress work as they do
// for a user, and the form's message loop handles them. A WIN.INI of the test's own holds the
// locale, and the clipboard can be filled and read.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <string>
#include <string_view>

#include "tests/props/koreal_fixture.h"
#include "win16/input.h"
#include "win16/paint.h"
#include "win16/sendkeys.h"
#include "win16/user.h"

namespace edit_test {

using koreal_test::Describe;
using koreal_test::Sequence;

class TypingTest : public koreal_test::KoRealTest {
 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    char name[] = "/tmp/edit_winini_XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    close(fd);
    iniPath_ = name;
    Intl("");
    win16::SetInputSource(&timeline_);
    Load();
  }

  void TearDown() override {
    if (OpenClipboard(0)) {
      EmptyClipboard();
      CloseClipboard();
    }
    win16::SetInputSource(nullptr);
    KoRealTest::TearDown();
    win16::SetWinIniPath(nullptr);
    std::remove(iniPath_.c_str());
  }

  // Replaces the [intl] section by these lines ("sDecimal=,\nsThousand=.\n") and gives the
  // platform the file afresh, so that the next read takes the new settings.
  void Intl(const std::string& lines) {
    const std::string body = "[windows]\nBeep=yes\n[intl]\n" + lines;
    FILE* f = std::fopen(iniPath_.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(body.data(), 1, body.size(), f);
    std::fclose(f);
    win16::SetWinIniPath(iniPath_.c_str());
  }

  // A control named Amount with the given saved properties, given the focus, with the events of
  // its creation and focus forgotten.
  HCTL AddFocused(const std::vector<vbhost::SavedProperty>& saved = {}) {
    const HCTL hctl = Add("Amount", saved);
    SetFocus(host_->ControlHwnd(hctl));
    events_.clear();
    return hctl;
  }

  // Types a text in the SendKeys notation into the focus window and handles every message it
  // makes, as the form's message loop does.
  void Type(std::string_view sendKeys) {
    const win16::SendKeysResult keys = win16::ParseSendKeys(sendKeys);
    ASSERT_TRUE(keys.ok()) << keys.error;
    timeline_.AddKeys(GetCurrentTime(), keys.strokes);
    MSG m;
    while (!timeline_.empty() && GetMessage(&m, 0, 0, 0)) Dispatch(m);
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) Dispatch(m);
  }

  // The text, the caret and the anchor put in place as earlier typing would have left them.
  void Show(HCTL hctl, const std::string& text, LONG selStart, LONG selLength = 0) {
    PutText(hctl, text);
    PutSelection(hctl, selStart, selLength);
  }

  LONG SelStart(HCTL hctl) { return Record(hctl).SelStart; }
  LONG SelLength(HCTL hctl) { return Record(hctl).SelLength; }
  double ValueReal(HCTL hctl) {
    const vbhost::Value v = Get(hctl, "ValueReal");
    const double* d = std::get_if<double>(&v);
    EXPECT_NE(d, nullptr);
    return d != nullptr ? *d : 0.0;
  }

  // Events of the kinds this control raises itself, without the host's key events.
  std::vector<std::string> ControlEvents() const {
    std::vector<std::string> out;
    for (const std::string& e : events_) {
      if (e.find("_Key") == std::string::npos) out.push_back(e);
    }
    return out;
  }

  // The clipboard's text, or "<none>" when it holds none.
  static std::string ClipboardText() {
    if (!OpenClipboard(0)) return "<closed>";
    const HANDLE h = GetClipboardData(CF_TEXT);
    std::string out = "<none>";
    if (h != 0) {
      const char* p = static_cast<const char*>(MapSL(GlobalLock(h)));
      out.assign(p, strnlen(p, GlobalSize(h)));
      GlobalUnlock(h);
    }
    CloseClipboard();
    return out;
  }

 private:
  void Dispatch(const MSG& m) {
    if (host_->TakeFormKey(m)) return;
    TranslateMessage(&m);
    DispatchMessage(&m);
  }

  win16::TimelineSource timeline_;
  std::string iniPath_;
};

}  // namespace edit_test
