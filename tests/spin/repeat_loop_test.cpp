// The repeat loop under what a program can do to it from its event code: end the program,
// destroy the control, take the focus away. The loop must end cleanly each time, with nothing
// of the control touched after it has gone.
#include <gtest/gtest.h>

#include "koreal_fixture.h"
#include "spin/spin_state.h"
#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace koreal_test {
namespace {

// The increment button of a 120 by 24 control with its buttons at the right.
constexpr SHORT kUpX = 110;
constexpr SHORT kUpY = 5;

class RepeatLoop : public KoRealTest {
 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    Load();
    amount_ = Add("Amount", {{"Spin", int64_t{2}}, {"SpinChangeReal", 1.0}});
    other_ = Add("Other", {{"Top", int64_t{40}}});
    win16::SetInputSource(&timeline_);
    Pump();
    events_.clear();
  }
  void TearDown() override {
    win16::SetInputSource(nullptr);
    KoRealTest::TearDown();
  }

  void Mouse(DWORD due, bool down) {
    win16::InputEvent e{due, win16::InputEvent::Kind::MouseButton};
    e.down = down;
    e.at = win16::MousePoint{host_->ControlHwnd(amount_), POINT{kUpX, kUpY}};
    timeline_.Add(e);
  }

  // The program's main loop, until nothing more can come or the program ends; false when it
  // ended.
  bool Run() {
    MSG m;
    while (!timeline_.empty() || PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) {
      if (!GetMessage(&m, 0, 0, 0)) {
        if (m.message != WM_QUIT) return true;
        quitCode_ = static_cast<int>(m.wParam);
        return false;
      }
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
    return true;
  }
  void Pump() {
    MSG m;
    while (PeekMessage(&m, 0, 0, 0, PM_REMOVE)) DispatchMessage(&m);
  }

  int Changes() const {
    int n = 0;
    for (const std::string& e : events_) n += e == "Amount_Change" ? 1 : 0;
    return n;
  }

  win16::TimelineSource timeline_;
  HCTL amount_ = 0;
  HCTL other_ = 0;
  int quitCode_ = -1;
};

TEST_F(RepeatLoop, TheProgramEndingDuringTheRepeatEndsTheLoopAndKeepsTheQuitForItsOwnLoop) {
  host_->OnEvent(amount_, "Change", [&](vbhost::FiredEvent&) {
    if (Changes() == 2) PostQuitMessage(7);
  });
  Mouse(100, true);
  Mouse(1100, false);
  EXPECT_FALSE(Run()) << "the main loop saw the quit";
  EXPECT_EQ(quitCode_, 7);
  EXPECT_EQ(Changes(), 2) << "no step once the loop had ended";
  // The button is still down and the control still holds the capture, until the release.
  EXPECT_EQ(GetCapture(), host_->ControlHwnd(amount_));
  EXPECT_TRUE(Run());
  EXPECT_EQ(GetCapture(), 0);
  EXPECT_EQ(+Record(amount_).SpinState, kSpinIdle);
  EXPECT_EQ(Changes(), 2);
}

TEST_F(RepeatLoop, AControlDestroyedByItsChangeProcedureEndsItsRepeat) {
  const HWND hwnd = host_->ControlHwnd(amount_);
  host_->OnEvent(amount_, "Change", [&](vbhost::FiredEvent&) {
    if (Changes() == 3) host_->DestroyControl(amount_);
  });
  Mouse(100, true);
  // The release comes to the window under the mouse, now the form.
  Mouse(1100, false);
  EXPECT_TRUE(Run());
  EXPECT_FALSE(IsWindow(hwnd));
  EXPECT_EQ(host_->FindControl("Amount"), 0u);
  EXPECT_EQ(Changes(), 3);
  EXPECT_EQ(GetCapture(), 0);
}

TEST_F(RepeatLoop, AChangeProcedureThatMovesTheFocusEndsTheRepeat) {
  host_->OnEvent(amount_, "Change", [&](vbhost::FiredEvent&) {
    if (Changes() == 2) SetFocus(host_->ControlHwnd(other_));
  });
  Mouse(100, true);
  Mouse(1100, false);
  EXPECT_TRUE(Run());
  EXPECT_EQ(Changes(), 2);
  EXPECT_EQ(Text(amount_), "2.00");
  EXPECT_EQ(GetFocus(), host_->ControlHwnd(other_));
  EXPECT_EQ(+Record(amount_).SpinState, kSpinIdle);
}

}  // namespace
}  // namespace koreal_test
