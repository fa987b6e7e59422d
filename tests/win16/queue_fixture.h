// Windows for the queue tests, a recording procedure, and an input source that is a timeline.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "message_trace.h"
#include "win16/clock.h"
#include "win16/kernel.h"
#include "win16/user.h"
#include "win16_test.h"

namespace w16test {

// Input due at given times, posted when a loop asks for it.
class Timeline : public win16::InputSource {
 public:
  struct Event {
    DWORD at;
    HWND hwnd;
    UINT msg;
    WPARAM wp;
  };
  void Add(Event e) { events_.push_back(e); }

  // Posts what is due in the order it was added and stops at the first event that is not. Events
  // must therefore be added by rising time: one for 50 added after one for 100 waits until 100.
  bool Deliver(DWORD now) override {
    ++asked_;
    bool any = false;
    while (next_ < events_.size() && win16::TimeReached(now, events_[next_].at)) {
      const Event& e = events_[next_++];
      PostMessage(e.hwnd, e.msg, e.wp, 0);
      any = true;
    }
    return any;
  }
  // An empty DueTime says that nothing more will come.
  win16::DueTime NextDue(DWORD) override {
    return next_ < events_.size() ? win16::DueTime{events_[next_].at} : win16::DueTime{};
  }
  int asked() const { return asked_; }

 private:
  std::vector<Event> events_;
  size_t next_ = 0;
  int asked_ = 0;
};

class QueueTest : public Win16Test {
 protected:
  static constexpr HINSTANCE kApp = 0x0300;

  void SetUp() override {
    Win16Test::SetUp();
    WNDCLASS wc{};
    wc.lpfnWndProc = Record;
    wc.hInstance = kApp;
    wc.lpszClassName = "QueueWindow";
    ASSERT_TRUE(RegisterClass(&wc));
    a_ = CreateWindow("QueueWindow", "", 0, 0, 0, 1, 1, 0, 0, kApp, 0);
    b_ = CreateWindow("QueueWindow", "", 0, 0, 0, 1, 1, 0, 0, kApp, 0);
    // Creating the windows already calls Record, so the trace is emptied once both exist, and only
    // then are their handles known for the names.
    Dispatched() = {};
    Dispatched().names = {{a_, "a"}, {b_, "b"}};
    win16::SetInputSource(&timeline_);
  }
  void TearDown() override {
    // The source is a member of this fixture, so it must be unset before the fixture goes.
    win16::SetInputSource(nullptr);
    DestroyWindow(a_);
    DestroyWindow(b_);
    // A class can be unregistered only when no window of it is left.
    EXPECT_TRUE(UnregisterClass("QueueWindow", kApp));
    Win16Test::TearDown();
  }

  // Static because a window procedure gets no fixture pointer. It outlives each test, which is why
  // SetUp resets it.
  static Trace& Dispatched() {
    static Trace trace;
    return trace;
  }
  static LRESULT Record(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m != WM_NCCREATE && m != WM_CREATE && m != WM_DESTROY && m != WM_NCDESTROY) {
      Dispatched().Record(h, m);
    }
    return DefWindowProc(h, m, w, l);
  }

  // What the next GetMessage gives, as "a WM_TIMER @300", or "FALSE @t" when it gives up.
  std::string Next() {
    MSG msg;
    BOOL more = GetMessage(&msg, 0, 0, 0);
    // Read after GetMessage returns, so the time includes any waiting.
    std::string at = " @" + std::to_string(GetCurrentTime());
    if (!more) return std::string(msg.message == WM_QUIT ? "WM_QUIT" : "FALSE") + at;
    return Name(msg.hwnd) + " " + MessageName(msg.message) + at;
  }
  std::string Name(HWND h) { return h == a_ ? "a" : h == b_ ? "b" : h == 0 ? "-" : "?"; }

  HWND a_ = 0;
  HWND b_ = 0;
  Timeline timeline_;
};

}  // namespace w16test
