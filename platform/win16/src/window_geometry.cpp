// Window geometry, visibility and enabling. A window has no non-client frame: its client area
// is its whole rectangle, so client and window coordinates differ only by the window's origin.
// Showing, hiding and moving leave the areas they change to be painted.
#include <algorithm>

#include "win16/paint.h"
#include "windows.h"

namespace win16 {
namespace {

constexpr WPARAM kSizeRestored = 0;

// What a window covered in its parent, in the parent's client coordinates.
RECT AreaInParent(const Window& w) {
  // Right and bottom are one past the last pixel: x 10 with cx 100 gives right 110.
  return RECT{w.x, w.y, static_cast<SHORT>(w.x + w.cx), static_cast<SHORT>(w.y + w.cy)};
}

// A window that appears, moves or changes size must be painted where it now is, and its
// parent where the window no longer covers it.
void InvalidateChange(HWND hwnd, HWND parent, const RECT& before, bool nowVisible) {
  // A top-level window has no parent here, so the area it leaves is not invalidated.
  if (parent != 0) InvalidateRect(parent, &before, TRUE);
  if (nowVisible && IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
}

// The window's top-left corner on the screen.
POINT ScreenOrigin(const Window* w) {
  // Each origin is relative to its parent, so the sum runs up to the top-level window: a child at
  // (10, 20) in a parent at (100, 50) starts at (110, 70).
  int x = 0;
  int y = 0;
  for (; w != nullptr; w = FindWindow(w->parent)) {
    x += w->x;
    y += w->y;
  }
  return POINT{static_cast<SHORT>(x), static_cast<SHORT>(y)};
}

}  // namespace
}  // namespace win16

LONG GetWindowLong(HWND hwnd, INT index) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return 0;
  if (index == GWL_STYLE) return static_cast<LONG>(w->style);
  // The sign test must come first: -4 turned into size_t plus 4 wraps to 0 and would pass the size
  // test. With 8 extra bytes, indexes 0 to 4 are good.
  if (index < 0 || static_cast<size_t>(index) + 4 > w->extra.size()) return 0;
  const BYTE* p = w->extra.data() + index;
  return static_cast<LONG>(static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
                           (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24));
}

// Returns the value held before the write. An index outside the extra bytes changes nothing and
// returns 0.
LONG SetWindowLong(HWND hwnd, INT index, LONG value) {
  win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return 0;
  LONG previous = GetWindowLong(hwnd, index);
  if (index == GWL_STYLE) {
    w->style = static_cast<DWORD>(value);
    // The style holds WS_VISIBLE, so changing it can change what is on screen. Unlike ShowWindow,
    // this path sends no message and invalidates nothing.
    win16::NoteWindowLayoutChanged();
  } else if (index >= 0 && static_cast<size_t>(index) + 4 <= w->extra.size()) {
    for (int b = 0; b < 4; ++b) {
      // Low byte first, the order GetWindowLong reads: 0x12345678 is stored as 78 56 34 12.
      w->extra[static_cast<size_t>(index + b)] =
          static_cast<BYTE>(static_cast<DWORD>(value) >> (8 * b));
    }
  }
  return previous;
}

WORD GetWindowWord(HWND hwnd, INT index) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return 0;
  if (index == GWW_ID) return w->id;
  if (index < 0 || static_cast<size_t>(index) + 2 > w->extra.size()) return 0;
  const BYTE* p = w->extra.data() + index;
  return static_cast<WORD>(p[0] | (p[1] << 8));
}

// Shares the extra bytes with SetWindowLong, so a word written at index 2 replaces the high half
// of a long at index 0.
WORD SetWindowWord(HWND hwnd, INT index, WORD value) {
  win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return 0;
  WORD previous = GetWindowWord(hwnd, index);
  if (index == GWW_ID) {
    w->id = value;
  } else if (index >= 0 && static_cast<size_t>(index) + 2 <= w->extra.size()) {
    w->extra[static_cast<size_t>(index)] = LOBYTE(value);
    w->extra[static_cast<size_t>(index) + 1] = HIBYTE(value);
  }
  return previous;
}

// The rectangle is left untouched when the window does not exist, so callers must not rely on it
// being cleared.
void GetWindowRect(HWND hwnd, RECT* rect) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr || rect == nullptr) return;
  POINT o = win16::ScreenOrigin(w);
  *rect = RECT{o.x, o.y, static_cast<SHORT>(o.x + w->cx), static_cast<SHORT>(o.y + w->cy)};
}

void GetClientRect(HWND hwnd, RECT* rect) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr || rect == nullptr) return;
  *rect = RECT{0, 0, w->cx, w->cy};
}

void ClientToScreen(HWND hwnd, POINT* pt) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr || pt == nullptr) return;
  POINT o = win16::ScreenOrigin(w);
  // With the window's origin at (110, 70), client point (5, 5) becomes (115, 75); ScreenToClient
  // subtracts the same origin.
  pt->x = static_cast<SHORT>(pt->x + o.x);
  pt->y = static_cast<SHORT>(pt->y + o.y);
}

void ScreenToClient(HWND hwnd, POINT* pt) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr || pt == nullptr) return;
  POINT o = win16::ScreenOrigin(w);
  pt->x = static_cast<SHORT>(pt->x - o.x);
  pt->y = static_cast<SHORT>(pt->y - o.y);
}

// Repainting after a move comes with the painting messages; the flag is kept for then.
void MoveWindow(HWND hwnd, SHORT x, SHORT y, SHORT width, SHORT height, BOOL repaint) {
  win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return;
  // Negative sizes become 0, as in MakeWindow, so a window's right edge never lies left of its
  // origin.
  width = std::max<SHORT>(width, 0);
  height = std::max<SHORT>(height, 0);
  bool moved = w->x != x || w->y != y;
  bool sized = w->cx != width || w->cy != height;
  // The old area and the parent are taken now: the fields are about to change, and w may dangle
  // once a message has been sent.
  RECT before = win16::AreaInParent(*w);
  HWND parent = w->parent;
  w->x = x;
  w->y = y;
  w->cx = width;
  w->cy = height;
  // The new geometry is complete before any message goes out, so a handler that asks for the
  // window's rectangle gets the new one.
  win16::NoteWindowLayoutChanged();
  if (moved) SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
  // The WM_MOVE handler may have destroyed the window.
  if (sized && IsWindow(hwnd)) {
    SendMessage(hwnd, WM_SIZE, win16::kSizeRestored,
                MAKELPARAM(static_cast<WORD>(width), static_cast<WORD>(height)));
  }
  // Also false for a window destroyed by WM_SIZE, or one inside a hidden parent.
  if (repaint && (moved || sized) && IsWindowVisible(hwnd)) {
    win16::InvalidateChange(hwnd, parent, before, true);
  }
}

BOOL ShowWindow(HWND hwnd, INT command) {
  win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return FALSE;
  // This is the window's own bit. A child can have it set while a hidden parent keeps it off the
  // screen.
  bool wasVisible = (w->style & WS_VISIBLE) != 0;
  bool show = command != SW_HIDE;
  if (show != wasVisible) {
    // Sent before the bit changes, so the handler still sees the old visibility. It may destroy
    // the window, hence the second lookup.
    SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    w = win16::FindWindow(hwnd);
    if (w == nullptr) return wasVisible ? TRUE : FALSE;
    w->style = show ? (w->style | WS_VISIBLE) : (w->style & ~WS_VISIBLE);
    win16::NoteWindowLayoutChanged();
    if (show) {
      if (IsWindowVisible(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
    } else if (w->parent != 0) {
      // A hidden window has nothing to paint itself; its parent must fill the area it covered.
      RECT area = win16::AreaInParent(*w);
      InvalidateRect(w->parent, &area, TRUE);
    }
  }
  return wasVisible ? TRUE : FALSE;
}

// True only if the window and all its ancestors have WS_VISIBLE.
BOOL IsWindowVisible(HWND hwnd) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return FALSE;
  for (; w != nullptr; w = win16::FindWindow(w->parent)) {
    if ((w->style & WS_VISIBLE) == 0) return FALSE;
  }
  return TRUE;
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return FALSE;
  bool wasDisabled = (w->style & WS_DISABLED) != 0;
  // Nothing to do when the state already matches, so no WM_ENABLE is sent. Disabling a disabled
  // window returns TRUE, because the result is whether it was disabled before.
  if (wasDisabled == (enable == FALSE)) return wasDisabled ? TRUE : FALSE;
  // The bit changes before WM_ENABLE, so the handler sees the new state; w is not used after the
  // message.
  w->style = enable ? (w->style & ~WS_DISABLED) : (w->style | WS_DISABLED);
  SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled ? TRUE : FALSE;
}

// Looks at the window's own bit only; a disabled parent does not count.
BOOL IsWindowEnabled(HWND hwnd) {
  const win16::Window* w = win16::FindWindow(hwnd);
  return w != nullptr && (w->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}
