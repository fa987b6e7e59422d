// Invalidation and painting. Each window that needs painting has an entry with the rectangle
// bounding what was invalidated and whether the background must be erased first; WM_PAINT is
// made from these entries when the queue holds nothing else. A painted window keeps its entry,
// emptied, until it dies, so that invalidating and painting it again allocates nothing.
#include <algorithm>
#include <map>

#include "../src/windows.h"
#include "display_hooks.h"
#include "gdi_state.h"
#include "win16/kernel.h"
#include "win16/paint.h"

namespace win16 {
namespace {

struct UpdateState {
  RECT rect{};
  bool erase = false;
};

std::map<HWND, UpdateState>& Updates() {
  static std::map<HWND, UpdateState> updates;
  return updates;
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

void Invalidate(HWND hwnd, const RECT& area, bool erase) {
  const Window* w = FindWindow(hwnd);
  if (w == nullptr) return;
  const RECT r = IntersectRect(area, ClientOf(*w));
  if (IsEmpty(r)) return;
  UpdateState& u = Updates()[hwnd];
  u.rect = UnionRect(u.rect, r);
  u.erase = u.erase || erase;
  // The parent's painting covers its children there, so they paint again after it.
  for (HWND child : w->children) {
    const Window* c = FindWindow(child);
    if (c == nullptr || (c->style & WS_VISIBLE) == 0) continue;
    const RECT inChild{static_cast<SHORT>(r.left - c->x), static_cast<SHORT>(r.top - c->y),
                       static_cast<SHORT>(r.right - c->x), static_cast<SHORT>(r.bottom - c->y)};
    Invalidate(child, inChild, erase);
  }
}

// How many ancestors a window has, to paint parents before their children.
int Depth(HWND hwnd) {
  int depth = 0;
  for (const Window* w = FindWindow(hwnd); w != nullptr && w->parent != 0;
       w = FindWindow(w->parent)) {
    ++depth;
  }
  return depth;
}

// Sends WM_ERASEBKGND for a pending erase; true when the window erased.
bool EraseIfDue(HWND hwnd, HDC hdc) {
  auto it = Updates().find(hwnd);
  if (it == Updates().end() || !it->second.erase) return true;
  it->second.erase = false;
  return SendMessage(hwnd, WM_ERASEBKGND, hdc, 0) != 0;
}

}  // namespace

bool TakePaintMessage(MSG* msg, HWND filter, UINT first, UINT last) {
  HWND best = 0;
  int bestDepth = 0;
  for (const auto& [hwnd, update] : Updates()) {
    if (IsEmpty(update.rect) || (filter != 0 && hwnd != filter)) continue;
    Placement place;
    if (!PlaceWindow(hwnd, &place) || place.visible.empty()) continue;
    const int depth = Depth(hwnd);
    if (best == 0 || depth < bestDepth) {
      best = hwnd;
      bestDepth = depth;
    }
  }
  if (best == 0 || !((first == 0 && last == 0) || (WM_PAINT >= first && WM_PAINT <= last))) {
    return false;
  }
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
  Updates().erase(hwnd);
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
  auto it = Updates().find(hwnd);
  if (it == Updates().end()) return;
  RECT& u = it->second.rect;
  if (rect == nullptr) {
    it->second = UpdateState{};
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
  if (IsEmpty(u)) it->second = UpdateState{};
}

BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase) {
  using namespace win16;
  auto it = Updates().find(hwnd);
  const bool due = it != Updates().end() && !IsEmpty(it->second.rect);
  if (rect != nullptr) *rect = due ? it->second.rect : RECT{};
  if (due && erase != 0 && it->second.erase) {
    HDC hdc = MakeDc(hwnd, true, it->second.rect);
    EraseIfDue(hwnd, hdc);
    FreeDc(hdc);
  }
  return due ? TRUE : FALSE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  using namespace win16;
  if (paint == nullptr || FindWindow(hwnd) == nullptr) return 0;
  auto it = Updates().find(hwnd);
  const RECT update = it == Updates().end() ? RECT{} : it->second.rect;
  *paint = PAINTSTRUCT{};
  paint->rcPaint = update;
  paint->hdc = MakeDc(hwnd, true, update);
  // The erase may run code that invalidates again; what it invalidates stays due.
  paint->fErase = EraseIfDue(hwnd, paint->hdc) ? FALSE : TRUE;
  it = Updates().find(hwnd);
  if (it != Updates().end() && !it->second.erase) it->second = UpdateState{};
  return paint->hdc;
}

void EndPaint(HWND, const PAINTSTRUCT* paint) {
  if (paint == nullptr) return;
  const win16::DeviceContext* dc = win16::FindDc(paint->hdc);
  if (dc != nullptr && dc->forPaint) win16::FreeDc(paint->hdc);
}

void UpdateWindow(HWND hwnd) {
  auto it = win16::Updates().find(hwnd);
  if (it == win16::Updates().end() || win16::IsEmpty(it->second.rect)) return;
  SendMessage(hwnd, WM_PAINT, 0, 0);
}
