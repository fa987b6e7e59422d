// The millisecond clock wraps to 0 after 2^32 ms. Timers, blocking waits and polling loops go
// on across the wrap as at any other time: times are compared by their difference, and every
// value of the clock, 0xFFFFFFFF among them, is a time like the others.
#include <string>
#include <vector>

#include "queue_fixture.h"
#include "win16/clock.h"
#include "win16/kernel.h"

namespace {

using Win16ClockWrap = w16test::QueueTest;
using w16test::MessageName;

// Clock values near the wrap as their distance from it: 0xFFFFFF6A is "-150", 25 is "+25".
std::string FromWrap(DWORD t) {
  const auto d = static_cast<int32_t>(t);
  std::string shown = d > 0 ? "+" : "";
  shown += std::to_string(d);
  return shown;
}
DWORD BeforeWrap(DWORD ms) {
  return 0u - ms;
}

TEST(Win16ClockTimes, AreOrderedByTheirDifferenceAcrossTheWrap) {
  const struct {
    DWORD a, b;
    bool before;
  } cases[] = {
      {1, 2, true},
      {2, 1, false},
      {7, 7, false},
      {0xFFFFFFFF, 0, true},
      {0, 0xFFFFFFFF, false},
      {BeforeWrap(300), 700, true},
      {700, BeforeWrap(300), false},
      {0x80000000, 0xFFFFFFFF, true},  // just under half the clock's range apart
  };
  for (const auto& c : cases) {
    EXPECT_EQ(win16::TimeBefore(c.a, c.b), c.before) << c.a << " before " << c.b;
    EXPECT_EQ(win16::TimeReached(c.a, c.b), !c.before) << c.a << " reached " << c.b;
  }
  EXPECT_EQ(win16::EarlierDue(BeforeWrap(5), 5u), win16::DueTime{BeforeWrap(5)});
  EXPECT_EQ(win16::EarlierDue(5u, BeforeWrap(5)), win16::DueTime{BeforeWrap(5)});
  EXPECT_EQ(win16::EarlierDue({}, 0xFFFFFFFFu), win16::DueTime{0xFFFFFFFFu}) << "a time, not never";
  EXPECT_EQ(win16::EarlierDue(3u, {}), win16::DueTime{3u});
  EXPECT_EQ(win16::EarlierDue({}, {}), win16::DueTime{});
  EXPECT_EQ(win16::NotBefore(BeforeWrap(10), 10), 10u) << "passed before the wrap: due now";
  EXPECT_EQ(win16::NotBefore(10, BeforeWrap(10)), 10u) << "still to come after the wrap";
}

TEST_F(Win16ClockWrap, TimersFireInTheirOrderAcrossTheWrap) {
  win16::SetVirtualTime(BeforeWrap(250));
  SetTimer(a_, 1, 100, 0);
  SetTimer(b_, 2, 275, 0);
  std::vector<std::string> seen;
  for (int i = 0; i < 7; ++i) {
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, 0, 0, 0));
    seen.push_back(Name(msg.hwnd) + " " + MessageName(msg.message) + " @" +
                   FromWrap(GetCurrentTime()));
  }
  KillTimer(a_, 1);
  KillTimer(b_, 2);
  w16test::ExpectSequence(
      seen, {"a WM_TIMER @-150", "a WM_TIMER @-50", "b WM_TIMER @+25", "a WM_TIMER @+50",
             "a WM_TIMER @+150", "a WM_TIMER @+250", "b WM_TIMER @+300"});
}

TEST_F(Win16ClockWrap, WaitMessageWaitsForATimerDueAfterTheWrap) {
  win16::SetVirtualTime(BeforeWrap(40));
  SetTimer(a_, 3, 100, 0);
  WaitMessage();
  EXPECT_EQ(FromWrap(GetCurrentTime()), "+60");
  KillTimer(a_, 3);
}

TEST_F(Win16ClockWrap, GetMessageWaitsAcrossTheWrapForTheNextInput) {
  win16::SetVirtualTime(BeforeWrap(300));
  timeline_.Add({BeforeWrap(100), a_, WM_KEYDOWN, 'A'});
  timeline_.Add({0xFFFFFFFF, b_, WM_KEYDOWN, 'B'});  // the last millisecond before the wrap
  timeline_.Add({200, a_, WM_KEYDOWN, 'C'});
  std::vector<std::string> seen;
  for (int i = 0; i < 4; ++i) {
    MSG msg;
    BOOL more = GetMessage(&msg, 0, 0, 0);
    const std::string what = more ? Name(msg.hwnd) + " " + MessageName(msg.message) : "FALSE";
    seen.push_back(what + " @" + FromWrap(GetCurrentTime()));
  }
  w16test::ExpectSequence(
      seen, {"a WM_KEYDOWN @-100", "b WM_KEYDOWN @-1", "a WM_KEYDOWN @+200", "FALSE @+200"});
}

TEST_F(Win16ClockWrap, APollingLoopSeesTimePassAcrossTheWrap) {
  win16::SetVirtualTime(BeforeWrap(2));
  timeline_.Add({1, a_, WM_USER, 0});
  MSG msg;
  std::vector<std::string> seen;
  for (int i = 0; i < 5; ++i) {
    BOOL got = PeekMessage(&msg, 0, 0, 0, PM_REMOVE);
    seen.push_back(std::string(got ? "got" : "nothing") + " @" + FromWrap(GetCurrentTime()));
  }
  w16test::ExpectSequence(seen,
                          {"nothing @-1", "nothing @0", "nothing @+1", "got @+1", "nothing @+2"});
}

// A loop that polls until a time has passed, as a button that repeats while held does.
TEST_F(Win16ClockWrap, APollingLoopWaitingForADueTimeEndsOnTimeAfterTheWrap) {
  win16::SetVirtualTime(BeforeWrap(30));
  const DWORD due = GetCurrentTime() + 50;
  MSG msg;
  int looks = 0;
  while (!win16::TimeReached(GetCurrentTime(), due)) {
    ASSERT_FALSE(PeekMessage(&msg, 0, 0, 0, PM_REMOVE));
    ASSERT_LT(++looks, 1000) << "time stood still";
  }
  EXPECT_EQ(looks, 50) << "a millisecond for each empty look";
  EXPECT_EQ(FromWrap(GetCurrentTime()), "+20");
}

}  // namespace
