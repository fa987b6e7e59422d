// The one message queue of the one thread. Posted messages wait in a ring that grows only
// when it is full, so posting allocates nothing once the queue has reached its working size.
// A look at the queue takes, in this order: a posted message, the pending quit, a WM_PAINT
// for a window that needs painting, a timer's WM_TIMER. When nothing is there, the idle steps of
// the clock ask the input source. Each message handed to the program tells the profile, which
// looks at WIN.INI again before its next read.
#include <vector>

#include "../display/display_hooks.h"
#include "clock_internal.h"
#include "profile.h"
#include "queue.h"
#include "timers.h"
#include "windows.h"

namespace win16 {
namespace {

constexpr size_t kInitialCapacity = 64;

class Ring {
 public:
  size_t size() const { return count_; }
  MSG& at(size_t i) { return slots_[(head_ + i) % slots_.size()]; }

  void PushBack(const MSG& m) {
    Reserve();
    slots_[(head_ + count_) % slots_.size()] = m;
    ++count_;
  }
  void PushFront(const MSG& m) {
    Reserve();
    head_ = (head_ + slots_.size() - 1) % slots_.size();
    slots_[head_] = m;
    ++count_;
  }
  void Erase(size_t i) {
    for (size_t j = i; j + 1 < count_; ++j) at(j) = at(j + 1);
    --count_;
  }
  void Clear() {
    head_ = 0;
    count_ = 0;
  }

 private:
  void Reserve() {
    if (count_ < slots_.size()) return;
    std::vector<MSG> grown(slots_.empty() ? kInitialCapacity : slots_.size() * 2);
    for (size_t i = 0; i < count_; ++i) grown[i] = at(i);
    slots_.swap(grown);
    head_ = 0;
  }

  std::vector<MSG> slots_;
  size_t head_ = 0;
  size_t count_ = 0;
};

struct Queue {
  Ring posted;
  bool quit = false;
  INT exitCode = 0;
};

constinit Queue gQueue;

Queue& State() {
  return gQueue;
}

bool TakePosted(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  Ring& ring = State().posted;
  for (size_t i = 0; i < ring.size(); ++i) {
    const MSG& m = ring.at(i);
    if (!PassesFilter(m.hwnd, m.message, filter, first, last)) continue;
    *msg = m;
    if (remove) ring.Erase(i);
    return true;
  }
  return false;
}

bool TakeQuit(MSG* msg, UINT first, UINT last, bool remove) {
  Queue& q = State();
  if (!q.quit || !PassesFilter(0, WM_QUIT, 0, first, last)) return false;
  *msg = MSG{0, WM_QUIT, static_cast<WPARAM>(q.exitCode), 0, Now(), POINT{0, 0}};
  if (remove) q.quit = false;
  return true;
}

// One look at the queue, in Windows' order of precedence.
bool Take(MSG* msg, HWND filter, UINT first, UINT last, bool remove) {
  if (TakePosted(msg, filter, first, last, remove)) return true;
  if (TakeQuit(msg, first, last, remove)) return true;
  // A window that needs painting stays due until it is validated, so removing is moot.
  if (TakePaintMessage(msg, filter, first, last)) return true;
  return TakeDueTimer(filter, first, last, remove, msg);
}

}  // namespace

void PostFirst(const MSG& msg) {
  State().posted.PushFront(msg);
}

void PostLast(const MSG& msg) {
  State().posted.PushBack(msg);
}

void ResetQueue() {
  State().posted.Clear();
  State().quit = false;
  State().exitCode = 0;
}

bool QueueIsEmpty() {
  MSG m;
  return !Take(&m, 0, 0, 0, false);
}

void PurgeWindowMessages(HWND hwnd) {
  Ring& ring = State().posted;
  for (size_t i = ring.size(); i-- > 0;) {
    if (ring.at(i).hwnd == hwnd) ring.Erase(i);
  }
}

}  // namespace win16

BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (hwnd != 0 && !IsWindow(hwnd)) return FALSE;
  win16::State().posted.PushBack(MSG{hwnd, msg, wp, lp, win16::Now(), POINT{0, 0}});
  return TRUE;
}

void PostQuitMessage(INT exitCode) {
  win16::State().quit = true;
  win16::State().exitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags) {
  if (msg == nullptr) return FALSE;
  bool remove = (flags & PM_REMOVE) != 0;
  if (!win16::Take(msg, hwnd, first, last, remove) &&
      !(win16::IdlePoll() && win16::Take(msg, hwnd, first, last, remove))) {
    return FALSE;
  }
  if (remove) win16::NoteMessageRetrieved();
  return TRUE;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last) {
  if (msg == nullptr) return FALSE;
  for (;;) {
    if (win16::Take(msg, hwnd, first, last, true)) {
      win16::NoteMessageRetrieved();
      return msg->message == WM_QUIT ? FALSE : TRUE;
    }
    if (!win16::IdleWait(win16::NextTimerDue(hwnd, first, last))) {
      *msg = MSG{};
      return FALSE;
    }
  }
}

void WaitMessage() {
  for (;;) {
    const win16::Queue& q = win16::State();
    MSG paint;
    if (q.posted.size() != 0 || q.quit || win16::TakePaintMessage(&paint, 0, 0, 0)) return;
    win16::DueTime nextTimer = win16::NextTimerDue(0, 0, 0);
    if (nextTimer && win16::TimeReached(win16::Now(), *nextTimer)) return;
    if (!win16::IdleWait(nextTimer)) return;
  }
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg == nullptr || msg->hwnd == 0) return 0;
  return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}
