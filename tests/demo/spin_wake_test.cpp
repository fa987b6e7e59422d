// The moment the repeat loop of a held spin button acts next by itself, as the demo reads it
// through the host to let the loop's polls rest until then: the steps come exactly then, and
// no such moment is known before the press, after the release, or for a capture held by
// anything else.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "demo/spin_wake.h"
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
constexpr DWORD kPress = 100;
constexpr DWORD kRelease = 900;
constexpr DWORD kDelay = 400;
constexpr DWORD kSpeed = 100;

// The timeline of the person's input, and at each look of a loop at it, what the demo would
// read: the moment the held button's loop acts next.
class WatchingSource : public win16::InputSource {
 public:
  explicit WatchingSource(const vbhost::Host& host) : host_(host) {}
  struct Look {
    DWORD now;
    win16::DueTime due;
  };
  bool Deliver(DWORD now) override {
    looks_.push_back(Look{now, koreal::demo::HeldSpinStepDue(host_, GetCapture())});
    return timeline_.Deliver(now);
  }
  win16::DueTime NextDue(DWORD now) override { return timeline_.NextDue(now); }

  win16::TimelineSource timeline_;
  std::vector<Look> looks_;

 private:
  const vbhost::Host& host_;
};

class SpinWake : public KoRealTest {
 protected:
  void SetUp() override {
    KoRealTest::SetUp();
    Load();
    amount_ = Add("Amount", {{"Spin", int64_t{2}},
                             {"SpinChangeReal", 1.0},
                             {"SpinDelay", int64_t{kDelay}},
                             {"SpinSpeed", int64_t{kSpeed}}});
    source_.emplace(*host_);
    win16::SetInputSource(&*source_);
    host_->OnEvent(amount_, "Change",
                   [this](vbhost::FiredEvent&) { steps_.push_back(GetCurrentTime()); });
  }
  void TearDown() override {
    win16::SetInputSource(nullptr);
    KoRealTest::TearDown();
  }
  void Mouse(DWORD due, bool down) {
    win16::InputEvent e{due, win16::InputEvent::Kind::MouseButton};
    e.down = down;
    e.at = win16::MousePoint{host_->ControlHwnd(amount_), POINT{kUpX, kUpY}};
    source_->timeline_.Add(e);
  }
  void Run() {
    MSG m;
    while (!source_->timeline_.empty() || PeekMessage(&m, 0, 0, 0, PM_NOREMOVE)) {
      if (!GetMessage(&m, 0, 0, 0)) return;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }

  std::optional<WatchingSource> source_;
  HCTL amount_ = 0;
  std::vector<DWORD> steps_;  // when each step changed the value
};

TEST_F(SpinWake, TheHeldButtonsLoopActsExactlyWhenTheDemoExpectsIt) {
  Mouse(kPress, true);
  Mouse(kRelease, false);
  Run();
  // The press steps at once; the loop's steps come when the time has passed NextRepeatTime.
  const std::vector<DWORD> expected = {kPress, kPress + kDelay + 1, kPress + kDelay + kSpeed + 2,
                                       kPress + kDelay + 2 * kSpeed + 3,
                                       kPress + kDelay + 3 * kSpeed + 4};
  EXPECT_EQ(steps_, expected);
  // Each look during the hold knows a moment still to come; none before the press or after the
  // release.
  for (const WatchingSource::Look& look : source_->looks_) {
    // In the millisecond of the press and of the release, a look may come before or after it.
    if (look.now == kPress || look.now == kRelease) continue;
    const bool held = look.now > kPress && look.now < kRelease;
    EXPECT_EQ(look.due.has_value(), held) << "at " << look.now;
    if (held && look.due) {
      EXPECT_GE(*look.due, look.now) << "at " << look.now;
    }
  }
  // And each step of the loop was known ahead, to the millisecond.
  for (size_t i = 1; i < steps_.size(); ++i) {
    bool announced = false;
    for (const WatchingSource::Look& look : source_->looks_) {
      announced = announced || (look.now < steps_[i] && look.due == steps_[i]);
    }
    EXPECT_TRUE(announced) << "the step at " << steps_[i];
  }
}

TEST_F(SpinWake, NoMomentIsKnownForACaptureOfAnythingElse) {
  EXPECT_FALSE(koreal::demo::HeldSpinStepDue(*host_, 0));
  SetCapture(form_);
  EXPECT_FALSE(koreal::demo::HeldSpinStepDue(*host_, GetCapture())) << "the form's";
  SetCapture(host_->ControlHwnd(amount_));
  EXPECT_FALSE(koreal::demo::HeldSpinStepDue(*host_, GetCapture()))
      << "the control's own, with no button held";
  ReleaseCapture();
}

}  // namespace
}  // namespace koreal_test
