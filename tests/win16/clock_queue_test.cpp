// The message queue and the clock: filters, the order in which a look at the queue takes
// messages, and how blocking and polling loops move the virtual clock.
#include <chrono>
#include <string>
#include <vector>

#include "queue_fixture.h"
#include "win16/kernel.h"

namespace {

using Win16Queue = w16test::QueueTest;
using w16test::MessageName;

TEST_F(Win16Queue, PeekFiltersByWindowAndRangeAndRemovesOnlyWhenAsked) {
  PostMessage(a_, WM_USER + 1, 0, 0);
  PostMessage(b_, WM_USER + 2, 0, 0);
  PostMessage(a_, WM_CHAR, 'x', 0);
  PostMessage(0, WM_USER + 3, 0, 0);
  const struct {
    const char* what;
    HWND filter;
    UINT first, last;
    UINT flags;
    UINT expected;  // WM_NULL: nothing
  } kSteps[] = {
      {"window b", b_, 0, 0, PM_NOREMOVE, WM_USER + 2},
      {"range of characters", 0, WM_KEYDOWN, WM_CHAR, PM_NOREMOVE, WM_CHAR},
      {"window a, characters", a_, WM_CHAR, WM_CHAR, PM_REMOVE, WM_CHAR},
      {"window a, characters again", a_, WM_CHAR, WM_CHAR, PM_NOREMOVE, WM_NULL},
      {"everything, oldest first", 0, 0, 0, PM_REMOVE, WM_USER + 1},
      {"window b", b_, 0, 0, PM_REMOVE, WM_USER + 2},
      {"a message for no window", 0, 0, 0, PM_REMOVE, WM_USER + 3},
      {"empty", 0, 0, 0, PM_REMOVE, WM_NULL},
  };
  for (const auto& s : kSteps) {
    MSG msg{};
    BOOL got = PeekMessage(&msg, s.filter, s.first, s.last, s.flags);
    EXPECT_EQ(got != FALSE, s.expected != WM_NULL) << s.what;
    if (got) {
      EXPECT_EQ(MessageName(msg.message), MessageName(s.expected)) << s.what;
    }
  }
  EXPECT_FALSE(PostMessage(0x7FF0, WM_USER, 0, 0)) << "no such window";
}

TEST_F(Win16Queue, GetMessageWaitsForInputByMovingTheClockStraightThere) {
  timeline_.Add({100, a_, WM_KEYDOWN, 'A'});
  timeline_.Add({250, b_, WM_KEYDOWN, 'B'});
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) seen.push_back(Next());
  w16test::ExpectSequence(seen, {"a WM_KEYDOWN @100", "b WM_KEYDOWN @250", "FALSE @250"});
}

TEST_F(Win16Queue, TimersFireWhenDueAndInterleaveWithInput) {
  EXPECT_EQ(SetTimer(a_, 7, 300, 0), 7);
  EXPECT_EQ(win16::LiveCount("timers"), 1);
  timeline_.Add({450, b_, WM_KEYDOWN, 'B'});
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) seen.push_back(Next());
  EXPECT_TRUE(KillTimer(a_, 7));
  EXPECT_FALSE(KillTimer(a_, 7));
  seen.push_back(Next());
  w16test::ExpectSequence(seen, {"a WM_TIMER @300", "b WM_KEYDOWN @450", "a WM_TIMER @600",
                                 "a WM_TIMER @900", "FALSE @900"});
}

TEST_F(Win16Queue, TimerWaitsForAnEmptyQueueAndFiresOnceForManyPeriods) {
  SetTimer(a_, 1, 10, 0);
  win16::SetVirtualTime(35);  // three periods passed while the program was busy
  PostMessage(b_, WM_USER, 0, 0);
  std::vector<std::string> seen = {Next(), Next(), Next()};
  w16test::ExpectSequence(seen, {"b WM_USER @35", "a WM_TIMER @35", "a WM_TIMER @45"});
  KillTimer(a_, 1);
}

TEST_F(Win16Queue, SetTimerAgainRestartsItAndNeedsAWindow) {
  SetTimer(a_, 1, 100, 0);
  win16::SetVirtualTime(50);
  SetTimer(a_, 1, 100, 0);
  EXPECT_EQ(win16::LiveCount("timers"), 1) << "the same timer, restarted";
  EXPECT_EQ(Next(), "a WM_TIMER @150");
  EXPECT_EQ(SetTimer(0, 1, 100, 0), 0);
  EXPECT_EQ(SetTimer(0x7FF0, 1, 100, 0), 0);
  KillTimer(a_, 1);
}

TEST_F(Win16Queue, PollingPeekLetsAMillisecondPassEachTimeItFindsNothing) {
  timeline_.Add({3, a_, WM_USER, 0});
  MSG msg;
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    BOOL got = PeekMessage(&msg, 0, 0, 0, PM_REMOVE);
    seen.push_back(std::string(got ? "got" : "nothing") + " @" + std::to_string(GetCurrentTime()));
  }
  w16test::ExpectSequence(seen, {"nothing @1", "nothing @2", "nothing @3", "got @3", "nothing @4"});
  EXPECT_EQ(timeline_.asked(), 5) << "the source is asked by every empty look";
}

TEST_F(Win16Queue, PeekFindsADueTimerWithoutMovingTheClock) {
  SetTimer(a_, 2, 2, 0);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.message, WM_TIMER);
  EXPECT_EQ(msg.wParam, 2);
  EXPECT_EQ(GetCurrentTime(), 2u);
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) << "left by PM_NOREMOVE";
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) << "restarted by PM_REMOVE";
  KillTimer(a_, 2);
}

TEST_F(Win16Queue, WaitMessageReturnsWhenInputArrivesAndLeavesItQueued) {
  timeline_.Add({40, b_, WM_USER, 0});
  WaitMessage();
  EXPECT_EQ(GetCurrentTime(), 40u);
  EXPECT_EQ(Next(), "b WM_USER @40");
  SetTimer(a_, 3, 25, 0);
  WaitMessage();
  EXPECT_EQ(GetCurrentTime(), 65u) << "a timer ends the wait too";
  KillTimer(a_, 3);
  WaitMessage();
  EXPECT_EQ(GetCurrentTime(), 65u) << "nothing can arrive: no wait";
}

TEST_F(Win16Queue, GetMessageWithAWindowFilterWaitsForThatWindowOnly) {
  timeline_.Add({10, a_, WM_USER, 0});
  timeline_.Add({20, b_, WM_USER + 1, 0});
  SetTimer(a_, 4, 5, 0);  // due first, but for the other window
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, b_, 0, 0));
  EXPECT_EQ(msg.message, WM_USER + 1);
  EXPECT_EQ(GetCurrentTime(), 20u);
  KillTimer(a_, 4);
  ASSERT_TRUE(GetMessage(&msg, a_, 0, 0)) << "a's message is still there";
  EXPECT_EQ(msg.message, WM_USER);
}

TEST_F(Win16Queue, QuitComesAfterPostedMessagesWithTheExitCode) {
  PostQuitMessage(3);
  PostMessage(a_, WM_USER, 0, 0);
  EXPECT_EQ(Next(), "a WM_USER @0");
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3);
  EXPECT_EQ(Next(), "FALSE @0") << "the quit was taken";
}

TEST_F(Win16Queue, DispatchCallsTheWindowProcedure) {
  PostMessage(a_, WM_USER, 0, 0);
  PostMessage(b_, WM_CHAR, 'q', 0);
  MSG msg;
  while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
  w16test::ExpectSequence(Dispatched().seen, {"a WM_USER", "b WM_CHAR"});
}

TEST_F(Win16Queue, DestroyedWindowTakesItsMessagesAndTimersAlong) {
  HWND c = CreateWindow("QueueWindow", "", 0, 0, 0, 1, 1, 0, 0, kApp, 0);
  PostMessage(c, WM_USER, 0, 0);
  PostMessage(a_, WM_USER + 1, 0, 0);
  SetTimer(c, 1, 10, 0);
  DestroyWindow(c);
  EXPECT_EQ(win16::LiveCount("timers"), 0);
  std::vector<std::string> seen = {Next(), Next()};
  w16test::ExpectSequence(seen, {"a WM_USER+1 @0", "FALSE @0"});
}

TEST_F(Win16Queue, ManyPostedMessagesComeBackInOrder) {
  for (WPARAM i = 0; i < 1000; ++i) PostMessage(a_, WM_USER, i, 0);
  MSG msg;
  for (WPARAM i = 0; i < 1000; ++i) {
    ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    ASSERT_EQ(msg.wParam, i);
  }
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
}

TEST_F(Win16Queue, PostedMessageCarriesTheTimeItWasPosted) {
  win16::SetVirtualTime(1234);
  PostMessage(a_, WM_USER, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.time, 1234u);
}

// On the real clock a loop with nothing to do waits through the input source, which can end
// the wait when the window system has input; it is asked how long to wait, never left asleep.
class WindowSystemSource : public win16::InputSource {
 public:
  bool Deliver(DWORD) override {
    if (!inputArrived_) return false;
    inputArrived_ = false;
    PostMessage(0, WM_USER, 0, 0);
    return true;
  }
  win16::DueTime NextDue(DWORD now) override {
    askedAt_ = std::chrono::steady_clock::now();
    return now + 50;
  }
  void WaitUntil(std::chrono::steady_clock::time_point until) override {
    fromAsked_.push_back(until - askedAt_);
    fromCall_.push_back(until - std::chrono::steady_clock::now());
    inputArrived_ = true;  // the window system had something at once
  }
  // How far each wait was to reach beyond the moment the source was asked for its next input,
  // and beyond the moment the wait began.
  const std::vector<std::chrono::steady_clock::duration>& fromAsked() const { return fromAsked_; }
  const std::vector<std::chrono::steady_clock::duration>& fromCall() const { return fromCall_; }

 private:
  bool inputArrived_ = false;
  std::chrono::steady_clock::time_point askedAt_{};
  std::vector<std::chrono::steady_clock::duration> fromAsked_;
  std::vector<std::chrono::steady_clock::duration> fromCall_;
};

TEST_F(Win16Queue, OnTheRealClockGetMessageWaitsThroughTheSourceUntilItsNextInput) {
  WindowSystemSource source;
  win16::SetClockMode(win16::ClockMode::Real);
  win16::SetInputSource(&source);
  MSG msg;
  ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
  EXPECT_EQ(msg.message, WM_USER);
  ASSERT_EQ(source.fromAsked().size(), 1u);
  // The wait ends when the millisecond of the next input begins: 50 ms after the moment the
  // source was asked, less the part of the current millisecond already gone.
  EXPECT_GT(source.fromAsked()[0], std::chrono::milliseconds(49));
  EXPECT_LE(source.fromAsked()[0], std::chrono::milliseconds(50));
}

TEST_F(Win16Queue, OnTheRealClockAPollingPeekWaitsThroughTheSourceForAtMostAMillisecond) {
  WindowSystemSource source;
  win16::SetClockMode(win16::ClockMode::Real);
  win16::SetInputSource(&source);
  MSG msg;
  EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) << "the wait found input too late for it";
  ASSERT_EQ(source.fromCall().size(), 1u);
  EXPECT_LE(source.fromCall()[0], std::chrono::milliseconds(1));
  EXPECT_TRUE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) << "the next look delivers it";
  EXPECT_EQ(msg.message, WM_USER);
}

// A source that knows until when a polling loop has nothing to act on, as the demo does while
// a spin button is held; its wait only notes how far it was to reach.
class QuietSource : public win16::InputSource {
 public:
  QuietSource(win16::DueTime quietIn, win16::DueTime inputIn)
      : quietIn_(quietIn), inputIn_(inputIn) {}
  bool Deliver(DWORD) override { return false; }
  win16::DueTime NextDue(DWORD now) override {
    return inputIn_ ? win16::DueTime{now + *inputIn_} : win16::DueTime{};
  }
  win16::DueTime PollQuietUntil(DWORD now) override {
    ++quietAsked_;
    askedAt_ = std::chrono::steady_clock::now();
    askedNow_ = now;
    return quietIn_ ? win16::DueTime{now + *quietIn_} : win16::DueTime{};
  }
  void WaitUntil(std::chrono::steady_clock::time_point until) override {
    reach_.push_back(until - (quietAsked_ > 0 ? askedAt_ : std::chrono::steady_clock::now()));
  }
  const std::vector<std::chrono::steady_clock::duration>& reach() const { return reach_; }
  int quietAsked() const { return quietAsked_; }
  DWORD askedNow() const { return askedNow_; }

 private:
  win16::DueTime quietIn_;
  win16::DueTime inputIn_;
  int quietAsked_ = 0;
  DWORD askedNow_ = 0;
  std::chrono::steady_clock::time_point askedAt_{};
  std::vector<std::chrono::steady_clock::duration> reach_;
};

TEST_F(Win16Queue, OnTheRealClockAPollRestsUntilTheEarliestMomentAnythingCanHappen) {
  using std::chrono::milliseconds;
  const struct {
    const char* what;
    win16::DueTime quietIn;  // ms from the poll until the loop has something to act on
    win16::DueTime inputIn;  // ms until the source's next input
    win16::DueTime timerIn;  // ms until a timer of window a is due
    bool posted;             // a message for window b waits, which the peek's filter passes over
    int reachMs;             // how far the wait reaches beyond the poll
  } kCases[] = {
      {"the quiet moment", 40, 50, std::nullopt, false, 40},
      {"the source's next input before it", 40, 10, std::nullopt, false, 10},
      {"a timer before it", 40, 50, 20, false, 20},
      {"no input ever, no timer", 40, std::nullopt, std::nullopt, false, 40},
      {"a source that knows no quiet moment", std::nullopt, 50, std::nullopt, false, 1},
      {"a quiet moment already come", 0, 50, std::nullopt, false, 1},
      {"a message waits for another look", 40, 50, std::nullopt, true, 1},
  };
  for (const auto& c : kCases) {
    QuietSource source(c.quietIn, c.inputIn);
    win16::SetClockMode(win16::ClockMode::Real);
    win16::SetInputSource(&source);
    const DWORD timerSet = GetCurrentTime();
    if (c.timerIn) SetTimer(a_, 1, static_cast<UINT>(*c.timerIn), 0);
    if (c.posted) PostMessage(b_, WM_USER, 0, 0);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, a_, WM_USER, WM_USER, PM_REMOVE)) << c.what;
    ASSERT_EQ(source.reach().size(), 1u) << c.what;
    // A millisecond may have begun between setting the timer and the poll.
    const int reachMs = c.timerIn && c.reachMs == static_cast<int>(*c.timerIn)
                            ? c.reachMs - static_cast<int>(source.askedNow() - timerSet)
                            : c.reachMs;
    // The wait ends when the moment's millisecond begins: less than that many milliseconds
    // after the poll, by the part of the current millisecond already gone (and another, should
    // the machine have taken the processor away in between).
    EXPECT_GT(source.reach()[0], milliseconds(reachMs - 2)) << c.what;
    EXPECT_LE(source.reach()[0], milliseconds(reachMs)) << c.what;
    KillTimer(a_, 1);
    win16::SetInputSource(&timeline_);
    win16::SetClockMode(win16::ClockMode::Virtual);
    while (PeekMessage(&msg, 0, 0, 0, PM_REMOVE)) {
    }
  }
}

TEST_F(Win16Queue, OnTheVirtualClockAPollMovesTimeOnByOneMillisecondWhateverTheSourceKnows) {
  QuietSource source(40, 50);
  win16::SetInputSource(&source);
  win16::SetVirtualTime(100);
  MSG msg;
  for (DWORD expected : {101u, 102u, 103u}) {
    EXPECT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    EXPECT_EQ(GetCurrentTime(), expected);
  }
  EXPECT_EQ(source.quietAsked(), 0) << "the virtual clock never asks";
  EXPECT_TRUE(source.reach().empty()) << "nor waits";
}

}  // namespace
