// The mouse driver's side: each mouse event becomes WM_SETCURSOR to the window under the mouse
// and one mouse message to the window that takes it, with the buttons and the Shift and Ctrl
// keys in the word parameter and the point, in that window's client coordinates, in the long
// parameter.
#include <cstdlib>

#include "input_state.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace win16 {
namespace {

constexpr INT kVkMiddleButton = 0x04;

struct ButtonMessages {
  INT vk;
  UINT down;
  UINT up;
  UINT doubleClick;
};

ButtonMessages MessagesOf(MouseButton b) {
  switch (b) {
    case MouseButton::Right:
      return {VK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    case MouseButton::Middle:
      return {kVkMiddleButton, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
    case MouseButton::Left:
    default:
      return {VK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
  }
}

POINT ToScreen(MousePoint at) {
  POINT p = at.client;
  ClientToScreen(at.over, &p);
  return p;
}

bool IsDown(INT vk) {
  return (GetKeyState(vk) & 0x8000) != 0;
}

WPARAM MouseKeys() {
  WPARAM keys = 0;
  if (IsDown(VK_LBUTTON)) keys |= MK_LBUTTON;
  if (IsDown(VK_RBUTTON)) keys |= MK_RBUTTON;
  if (IsDown(kVkMiddleButton)) keys |= MK_MBUTTON;
  if (IsDown(VK_SHIFT)) keys |= MK_SHIFT;
  if (IsDown(VK_CONTROL)) keys |= MK_CONTROL;
  return keys;
}

bool Contains(HWND hwnd, POINT screen) {
  RECT r;
  GetWindowRect(hwnd, &r);
  return screen.x >= r.left && screen.x < r.right && screen.y >= r.top && screen.y < r.bottom;
}

bool TakesMouse(HWND hwnd, POINT screen) {
  return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd) && Contains(hwnd, screen);
}

// The deepest window at the point below one that holds it; siblings top of the Z order first.
HWND Deepest(HWND hwnd, POINT screen) {
  for (HWND child = GetWindow(hwnd, GW_CHILD); child != 0; child = GetWindow(child, GW_HWNDNEXT)) {
    if (TakesMouse(child, screen)) return Deepest(child, screen);
  }
  return hwnd;
}

// The cursor of a window that leaves it to the default: its class cursor, else that of the
// nearest window around it that has one, else the desktop's arrow, so that a cursor a control
// set for one part of it never outlives the mouse's stay there.
HCURSOR DefaultCursor(HWND hwnd) {
  for (HWND w = hwnd; w != 0; w = GetParent(w)) {
    if (HCURSOR c = GetClassWord(w, GCW_HCURSOR)) return c;
  }
  return LoadCursor(0, IDC_ARROW());
}

// WM_SETCURSOR first, then the message itself: the window's own cursor, or its class cursor
// when it leaves the choice to the default.
void SendMouse(UINT msg, POINT screen, HWND anyWindow) {
  HWND target = GetCapture();
  if (target == 0) {
    target = WindowUnderMouse(anyWindow, screen);
    if (target == 0) return;
    if (SendMessage(target, WM_SETCURSOR, target, MAKELPARAM(HTCLIENT, msg)) == 0 &&
        IsWindow(target)) {
      SetCursor(DefaultCursor(target));
    }
    if (!IsWindow(target)) return;
  }
  POINT client = screen;
  ScreenToClient(target, &client);
  PostMessage(target, msg, MouseKeys(),
              MAKELPARAM(static_cast<WORD>(client.x), static_cast<WORD>(client.y)));
}

bool CompletesDoubleClick(const PressRecord& first, HWND target, MouseButton b, POINT screen,
                          DWORD now) {
  return first.hwnd != 0 && first.hwnd == target && first.button == b &&
         now - first.time <= GetDoubleClickTime() &&
         std::abs(screen.x - first.screen.x) <= kDoubleClickDistance &&
         std::abs(screen.y - first.screen.y) <= kDoubleClickDistance;
}

// The press's message: a double click when it completes one on a window whose class asks
// for them; otherwise a press, remembered for the next one.
UINT PressMessage(MouseButton b, POINT screen, HWND anyWindow) {
  const ButtonMessages m = MessagesOf(b);
  HWND target = GetCapture();
  if (target == 0) target = WindowUnderMouse(anyWindow, screen);
  InputState& s = Input();
  DWORD now = GetCurrentTime();
  bool wantsDouble = target != 0 && (GetClassWord(target, GCW_STYLE) & CS_DBLCLKS) != 0;
  if (wantsDouble && CompletesDoubleClick(s.lastPress, target, b, screen, now)) {
    s.lastPress = PressRecord{};
    return m.doubleClick;
  }
  s.lastPress = PressRecord{target, b, now, screen};
  return m.down;
}

}  // namespace

bool MouseIsAt(MousePoint at) {
  if (!IsWindow(at.over)) return true;
  POINT screen = ToScreen(at);
  return screen.x == Input().mouse.x && screen.y == Input().mouse.y;
}

HWND WindowUnderMouse(HWND anyWindow, POINT screen) {
  if (!IsWindow(anyWindow)) return 0;
  HWND top = anyWindow;
  while (GetParent(top) != 0) top = GetParent(top);
  for (HWND w = GetWindow(top, GW_HWNDFIRST); w != 0; w = GetWindow(w, GW_HWNDNEXT)) {
    if (TakesMouse(w, screen)) return Deepest(w, screen);
  }
  return 0;
}

void MouseMoveEvent(MousePoint at) {
  if (!IsWindow(at.over)) return;
  POINT screen = ToScreen(at);
  Input().mouse = screen;
  SendMouse(WM_MOUSEMOVE, screen, at.over);
}

void MouseButtonEvent(MouseButton button, bool down, MousePoint at) {
  if (!IsWindow(at.over)) return;
  POINT screen = ToScreen(at);
  Input().mouse = screen;
  const ButtonMessages m = MessagesOf(button);
  SetKeyDown(m.vk, down);
  UINT msg = down ? PressMessage(button, screen, at.over) : m.up;
  SendMouse(msg, screen, at.over);
}

}  // namespace win16

UINT GetDoubleClickTime() {
  return win16::Input().doubleClickTime;
}

void SetDoubleClickTime(UINT ms) {
  win16::Input().doubleClickTime = ms == 0 ? win16::kDefaultDoubleClickTime : ms;
}

void GetCursorPos(POINT* pt) {
  if (pt != nullptr) *pt = win16::Input().mouse;
}
