// The keyboard and the mouse as the Windows layer sees them: focus and capture, the entry
// points through which input sources report keys and mouse actions, and the timeline source
// that C++ tests use. Everything a window learns about the user comes in through here.
#pragma once

#include <deque>

#include "win16/clock.h"
#include "win16/sendkeys.h"
#include "win16/user.h"

// --- Focus -----------------------------------------------------------------------------------
// Sends WM_KILLFOCUS to the window that had the focus, then WM_SETFOCUS to the new one, unless
// the first message moved the focus elsewhere; GetFocus gives the new window from the start.
// A change made while either message is handled (a window taking the focus back while it
// hears of its loss) tells only what is still untold: no window hears of a loss without the
// gain before it, nor of two gains without a loss between. A window that does not exist or is
// disabled does not take the focus: the call changes nothing and gives 0. Otherwise the previous
// focus window.
WIN16_API HWND SetFocus(HWND hwnd);
WIN16_API HWND GetFocus();

// --- Capture ---------------------------------------------------------------------------------
// While a window holds the capture, every mouse message goes to it, in its client coordinates,
// wherever the mouse is, and no WM_SETCURSOR is sent. The previous capture window.
WIN16_API HWND SetCapture(HWND hwnd);
WIN16_API void ReleaseCapture();
WIN16_API HWND GetCapture();

// --- Double clicks ---------------------------------------------------------------------------
// A second press of the same button on the same window within this time and within
// kDoubleClickDistance pixels of the first is a double click, for classes with CS_DBLCLKS.
WIN16_API UINT GetDoubleClickTime();
WIN16_API void SetDoubleClickTime(UINT ms);  // 0 restores the default of 500 ms

WIN16_API void GetCursorPos(POINT* pt);

namespace win16 {

constexpr UINT kDefaultDoubleClickTime = 500;
// Half the width and height of the rectangle around the first press that a second press of a
// double click must fall in.
constexpr SHORT kDoubleClickDistance = 2;

// --- What the drivers report -----------------------------------------------------------------
// A key going down or up: the key-state table changes, then the focus window gets WM_KEYDOWN
// or WM_KEYUP (WM_SYSKEYDOWN and WM_SYSKEYUP while Alt is held without Ctrl, and for F10) with
// the key's scan code, repeat count 1 and transition bits in the long parameter. A key that
// goes down while already down is an auto-repeat: the previous-state bit is set.
WIN16_EXT void KeyEvent(BYTE vk, bool down);

// A key going down on the user's own keyboard, whose layout the window system knows: as
// KeyEvent, but TranslateMessage makes `typed` of this press, a Windows-1252 character, or no
// character at all for kNoTypedChar (a dead key, or a character the code page lacks), in place
// of what the US keyboard's key would type.
constexpr int kNoTypedChar = -1;
WIN16_EXT void TypedKeyEvent(BYTE vk, int typed);

// What TranslateMessage makes of a key on the US keyboard with these keys held: a character,
// or kNoTypedChar for none.
WIN16_EXT int UsKeyboardChar(BYTE vk, bool shift, bool ctrl, bool capsLock);

enum class MouseButton : BYTE { Left, Right, Middle };

// Where the mouse is: a point given in the client coordinates of a window, `over`, which
// names the desktop the point lies on; the window under the point may be another one.
struct MousePoint {
  HWND over;
  POINT client;
};

// The mouse moved: WM_SETCURSOR, then WM_MOUSEMOVE to the window that takes it. A window that
// answers WM_SETCURSOR with 0 shows the default: its class cursor, else the nearest enclosing
// window's, else the arrow.
WIN16_EXT void MouseMoveEvent(MousePoint at);
// A button went down or up where the point is: WM_SETCURSOR, then the button's message, a
// double-click message where its rule holds. A source moves the mouse there first
// (MouseIsAt), as a hand does, as an event of its own.
WIN16_EXT void MouseButtonEvent(MouseButton button, bool down, MousePoint at);
// Whether the mouse stands at the point already (true too when its window is gone).
WIN16_EXT bool MouseIsAt(MousePoint at);

// The window under a screen point that the mouse talks to when nothing holds the capture:
// the deepest visible, enabled window there (disabled or hidden windows let the point
// through to what lies below), searched among the top-level windows beside `anyWindow`'s.
// 0 when the point is over no window.
WIN16_EXT HWND WindowUnderMouse(HWND anyWindow, POINT screen);

// Forgets focus, capture, mouse position and double-click history: a test's fresh start.
WIN16_EXT void ResetInputForTest();
// A window is going away: it keeps neither the focus nor the capture nor a pending double
// click, so that a later window given the same handle inherits none of them.
WIN16_EXT void ForgetInputWindow(HWND hwnd);

// --- The timeline source ---------------------------------------------------------------------
constexpr int kUsKeyboard = -2;
// Input at given times, for C++ tests: one hardware event is delivered per call, so that each
// is turned into messages and handled before the next one happens, as with a real user.
struct InputEvent {
  enum class Kind : BYTE { Key, MouseMove, MouseButton, Wake };
  DWORD due;
  Kind kind;
  BYTE vk = 0;  // Key
  // Key going down: the character the user's own layout typed with it (TypedKeyEvent), or
  // kUsKeyboard to leave it to the US keyboard (KeyEvent).
  int typed = kUsKeyboard;
  bool down = false;  // Key, MouseButton
  MouseButton button = MouseButton::Left;
  MousePoint at{0, {0, 0}};  // MouseMove, MouseButton
};

// Turns one event into the entry point call it stands for; a Wake posts WM_NULL, so that a
// blocked loop looks at the clock again. A button event away from where the mouse is makes
// only the move there and gives false: the event itself is still to be delivered.
WIN16_EXT bool DeliverInputEvent(const InputEvent& e);

class WIN16_EXT TimelineSource : public InputSource {
 public:
  void Add(const InputEvent& e);  // events keep the order in which they are added
  void AddKeys(DWORD due, const std::vector<KeyStroke>& strokes);
  bool Deliver(DWORD now) override;
  DueTime NextDue(DWORD now) override;
  bool empty() const { return events_.empty(); }

 private:
  std::deque<InputEvent> events_;
};

}  // namespace win16
