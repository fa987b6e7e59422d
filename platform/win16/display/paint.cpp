// Invalidation and painting. Each window keeps the rectangle bounding what was invalidated and
// whether the background must be erased first; the windows whose rectangle is not empty stand
// in one list, ordered as the queue paints them (parents before children, then by handle), so
// that the queue's look for a WM_PAINT reads the end of the list, and the list holds what is
// pending and nothing else: a window leaves it when it is painted or validated, or dies.
#include <algorithm>
#include <vector>

#include "../src/windows.h"
#include "display_hooks.h"
#include "gdi_state.h"
#include "win16/kernel.h"
#include "win16/paint.h"

namespace win16 {
namespace {

// A window to paint, with what orders it.
struct Pending {
  uint16_t depth;
  HWND hwnd;
};

bool PaintsBefore(const Pending& a, const Pending& b) {
  return a.depth != b.depth ? a.depth < b.depth : a.hwnd < b.hwnd;
}
bool PaintsAfter(const Pending& a, const Pending& b) {
  return PaintsBefore(b, a);
}

// In painting order from the back, so that the window painted next is taken off the end.
// Keeps its capacity, so that listing and painting again allocates nothing.
std::vector<Pending>& PendingPaints() {
  static std::vector<Pending> pending;
  return pending;
}

bool IsEmpty(const RECT& r) {
  return r.right <= r.left || r.bottom <= r.top;
}

RECT ClientOf(const Window& w) {
  return RECT{0, 0, w.cx, w.cy};
}

RECT IntersectRect(const RECT& a, const RECT& b) {
  return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

RECT UnionRect(const RECT& a, const RECT& b) {
  if (IsEmpty(a)) return b;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

// Puts the window in the list of windows to paint, or takes it out, as its rectangle says.
void Relist(HWND hwnd, Window& w) {
  const bool due = !IsEmpty(w.update);
  if (due == w.paintListed) return;
  std::vector<Pending>& pending = PendingPaints();
  const Pending key{w.depth, hwnd};
  auto at = std::lower_bound(pending.begin(), pending.end(), key, PaintsAfter);
  if (due) {
    pending.insert(at, key);
  } else {
    pending.erase(at);
  }
  w.paintListed = due;
}

// Nothing to paint and nothing to erase.
void ClearUpdate(HWND hwnd, Window& w) {
  w.update = RECT{};
  w.updateErase = false;
  Relist(hwnd, w);
}

void Invalidate(HWND hwnd, const RECT& area, bool erase) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr) return;
  const RECT r = IntersectRect(area, ClientOf(*w));
  if (IsEmpty(r)) return;
  w->update = UnionRect(w->update, r);
  w->updateErase = w->updateErase || erase;
  Relist(hwnd, *w);
  // The parent's painting covers its children there, so they paint again after it.
  for (HWND child : w->children) {
    const Window* c = FindWindow(child);
    if (c == nullptr || (c->style & WS_VISIBLE) == 0) continue;
    const RECT inChild{static_cast<SHORT>(r.left - c->x), static_cast<SHORT>(r.top - c->y),
                       static_cast<SHORT>(r.right - c->x), static_cast<SHORT>(r.bottom - c->y)};
    Invalidate(child, inChild, erase);
  }
}

// Sends WM_ERASEBKGND for a pending erase; true when the window erased.
bool EraseIfDue(HWND hwnd, HDC hdc) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr || !w->updateErase) return true;
  w->updateErase = false;
  return SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) != 0;
}

}  // namespace

bool TakePaintMessage(MSG* msg, HWND filter, UINT first, UINT last) {
  if (!((first == 0 && last == 0) || (WM_PAINT >= first && WM_PAINT <= last))) return false;
  // The first in painting order that passes the filter and shows; a window that does not show
  // waits in the list until it does.
  HWND best = 0;
  const std::vector<Pending>& pending = PendingPaints();
  for (auto p = pending.rbegin(); p != pending.rend(); ++p) {
    if (filter != 0 && p->hwnd != filter) continue;
    Placement place;
    if (!PlaceWindow(p->hwnd, &place) || place.visible.empty()) continue;
    best = p->hwnd;
    break;
  }
  if (best == 0) return false;
  *msg = MSG{best, WM_PAINT, 0, 0, GetCurrentTime(), POINT{0, 0}};
  return true;
}

LRESULT DefPaint(HWND hwnd) {
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT DefEraseBackground(HWND hwnd, HDC hdc) {
  const Window* w = FindWindow(hwnd);
  if (w == nullptr || w->cls == nullptr || w->cls->wc.hbrBackground == 0) return 0;
  RECT client = ClientOf(*w);
  return FillRect(hdc, &client, w->cls->wc.hbrBackground) != 0 ? 1 : 0;
}

void ForgetWindowPaint(HWND hwnd) {
  if (Window* w = FindWindow(hwnd)) ClearUpdate(hwnd, *w);
}

}  // namespace win16

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  using namespace win16;
  const Window* w = FindWindow(hwnd);
  if (w == nullptr) return;
  Invalidate(hwnd, rect != nullptr ? *rect : ClientOf(*w), erase != 0);
}

void ValidateRect(HWND hwnd, const RECT* rect) {
  using namespace win16;
  Window* w = FindWindow(hwnd);
  if (w == nullptr) return;
  RECT& u = w->update;
  if (rect == nullptr || IsEmpty(u)) {
    ClearUpdate(hwnd, *w);
    return;
  }
  // The update rectangle shrinks by a validated band that spans it across.
  const RECT& v = *rect;
  if (v.left <= u.left && v.right >= u.right) {
    if (v.top <= u.top) u.top = std::max(u.top, v.bottom);
    if (v.bottom >= u.bottom) u.bottom = std::min(u.bottom, v.top);
  }
  if (v.top <= u.top && v.bottom >= u.bottom) {
    if (v.left <= u.left) u.left = std::max(u.left, v.right);
    if (v.right >= u.right) u.right = std::min(u.right, v.left);
  }
  if (IsEmpty(u)) ClearUpdate(hwnd, *w);
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  using namespace win16;
  const Window* w = FindWindow(hwnd);
  const bool due = w != nullptr && !IsEmpty(w->update);
  if (rect != nullptr) *rect = due ? w->update : RECT{};
  if (due && erase != 0 && w->updateErase) {
    HDC hdc = MakeDc(hwnd, true, w->update);
    EraseIfDue(hwnd, hdc);
    FreeDc(hdc);
  }
  return due ? TRUE : FALSE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  using namespace win16;
  const Window* w = FindWindow(hwnd);
  if (paint == nullptr || w == nullptr) return 0;
  const RECT update = w->update;
  *paint = PAINTSTRUCT{};
  paint->rcPaint = update;
  paint->hdc = MakeDc(hwnd, true, update);
  // The erase may run code that invalidates again; what it invalidates stays due.
  paint->fErase = EraseIfDue(hwnd, paint->hdc) ? FALSE : TRUE;
  Window* after = FindWindow(hwnd);
  if (after != nullptr && !after->updateErase) ClearUpdate(hwnd, *after);
  return paint->hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint == nullptr) return;
  const win16::DeviceContext* dc = win16::FindDc(paint->hdc);
  if (dc != nullptr && dc->forPaint) win16::FreeDc(paint->hdc);
}

void UpdateWindow(HWND hwnd) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr || win16::IsEmpty(w->update)) return;
  SendMessage(hwnd, WM_PAINT, 0, 0);
}
