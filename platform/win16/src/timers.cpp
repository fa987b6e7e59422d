// Timers. A timer posts nothing: like Windows, the queue makes a WM_TIMER when it is otherwise
// empty and a timer is due, so a slow program sees one WM_TIMER however many periods passed.
#include <algorithm>
#include <vector>

#include "clock_internal.h"
#include "queue.h"
#include "timers.h"
#include "win16/live_objects.h"
#include "windows.h"

namespace win16 {
namespace {

struct Timer {
  HWND hwnd;
  UINT id;
  DWORD period;
  DWORD due;
};

std::vector<Timer>& Timers() {
  static std::vector<Timer> timers;
  return timers;
}

LiveCounter gTimers("timers");

// The earliest due timer passing the filter, or nullptr.
Timer* Earliest(HWND filter, UINT first, UINT last) {
  Timer* best = nullptr;
  for (Timer& t : Timers()) {
    if (!PassesFilter(t.hwnd, WM_TIMER, filter, first, last)) continue;
    if (best == nullptr || TimeBefore(t.due, best->due)) best = &t;
  }
  return best;
}

}  // namespace

DueTime NextTimerDue(HWND filter, UINT first, UINT last) {
  const Timer* t = Earliest(filter, first, last);
  return t == nullptr ? DueTime{} : DueTime{t->due};
}

bool TakeDueTimer(HWND filter, UINT first, UINT last, bool remove, MSG* msg) {
  Timer* t = Earliest(filter, first, last);
  DWORD now = Now();
  if (t == nullptr || !TimeReached(now, t->due)) return false;
  *msg = MSG{t->hwnd, WM_TIMER, t->id, 0, now, POINT{0, 0}};
  if (remove) t->due = now + t->period;
  return true;
}

void KillWindowTimers(HWND hwnd) {
  auto& timers = Timers();
  auto dead = std::remove_if(timers.begin(), timers.end(),
                             [hwnd](const Timer& t) { return t.hwnd == hwnd; });
  for (auto it = dead; it != timers.end(); ++it) gTimers.Remove();
  timers.erase(dead, timers.end());
}

}  // namespace win16

// A timer procedure is not called: every timer posts to its window.
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, FARPROC /*timerProc*/) {
  using namespace win16;
  if (FindWindow(hwnd) == nullptr) return 0;
  // A zero period would keep the queue busy at one instant and stop the virtual clock.
  DWORD period = elapseMs == 0 ? 1 : elapseMs;
  DWORD due = Now() + period;
  for (Timer& t : Timers()) {
    if (t.hwnd == hwnd && t.id == id) {
      t.period = period;
      t.due = due;
      return id;
    }
  }
  Timers().push_back(Timer{hwnd, id, period, due});
  gTimers.Add();
  return id;
}

BOOL KillTimer(HWND hwnd, UINT id) {
  auto& timers = win16::Timers();
  for (auto it = timers.begin(); it != timers.end(); ++it) {
    if (it->hwnd == hwnd && it->id == id) {
      timers.erase(it);
      win16::gTimers.Remove();
      return TRUE;
    }
  }
  return FALSE;
}
