// USER: window classes and windows, the message queue, timers, cursors, keys, beeps.
#pragma once

#include "win16/messages.h"
#include "win16/types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_DBLCLKS = 0x0008;
// Found by CreateWindow and GetClassInfo from any instance, not only the registering one.
constexpr UINT CS_GLOBALCLASS = 0x4000;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_TABSTOP = 0x00010000;

constexpr SHORT CW_USEDEFAULT = static_cast<SHORT>(0x8000);

// The system's window classes, found from any instance: "STATIC" draws its window text, its
// lines broken at words to the width (SS_ in the style's low byte says how they align);
// "BUTTON" is a push button (BS_ in the style's low byte: a default one has a heavier frame)
// that tells its parent BN_CLICKED by WM_COMMAND when a press of the left button or the space
// bar is released over it. Both draw in the window's font (WM_SETFONT), the system font until
// one is given, and ask their parent for colours with WM_CTLCOLOR.
constexpr DWORD SS_LEFT = 0x00;
constexpr DWORD SS_CENTER = 0x01;
constexpr DWORD SS_RIGHT = 0x02;
constexpr DWORD BS_PUSHBUTTON = 0x00;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01;

struct WNDCLASS {
  UINT style;
  WNDPROC lpfnWndProc;
  INT cbClsExtra;
  INT cbWndExtra;
  HINSTANCE hInstance;
  HANDLE hIcon;
  HCURSOR hCursor;
  HBRUSH hbrBackground;
  LPCSTR lpszMenuName;
  LPCSTR lpszClassName;
};

WIN16_API BOOL RegisterClass(const WNDCLASS* wc);
WIN16_API BOOL UnregisterClass(LPCSTR className, HINSTANCE hInstance);
WIN16_API BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR className, WNDCLASS* wc);
WIN16_API INT GetClassName(HWND hwnd, LPSTR buffer, INT size);
constexpr INT GCW_STYLE = -26;
constexpr INT GCW_HCURSOR = -12;
WIN16_API WORD GetClassWord(HWND hwnd, INT index);

// --- Windows ---------------------------------------------------------------------------------
// Sends WM_NCCREATE, then WM_CREATE; a FALSE from the first or -1 from the second destroys the
// half-made window and gives 0. A window made visible is left to be painted whole.
WIN16_API HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, SHORT x, SHORT y,
                            SHORT width, SHORT height, HWND parent, HMENU menu, HINSTANCE hInstance,
                            FARPTR createParams);
// WM_DESTROY to the window, then to its children depth first; then WM_NCDESTROY to each
// window after its children's. The handle dies after its WM_NCDESTROY.
WIN16_API BOOL DestroyWindow(HWND hwnd);
WIN16_API BOOL IsWindow(HWND hwnd);
WIN16_API HWND GetParent(HWND hwnd);
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_CHILD = 5;
WIN16_API HWND GetWindow(HWND hwnd, UINT relation);
WIN16_API BOOL IsChild(HWND parent, HWND hwnd);

constexpr INT GWL_STYLE = -16;
constexpr INT GWW_ID = -12;
WIN16_API LONG GetWindowLong(HWND hwnd, INT index);
WIN16_API LONG SetWindowLong(HWND hwnd, INT index, LONG value);
WIN16_API WORD GetWindowWord(HWND hwnd, INT index);
WIN16_API WORD SetWindowWord(HWND hwnd, INT index, WORD value);

// Rectangles: the window's in screen coordinates, the client's from (0, 0).
WIN16_API void GetWindowRect(HWND hwnd, RECT* rect);
WIN16_API void GetClientRect(HWND hwnd, RECT* rect);
WIN16_API void ClientToScreen(HWND hwnd, POINT* pt);
WIN16_API void ScreenToClient(HWND hwnd, POINT* pt);
// Sends WM_MOVE and WM_SIZE when position or size change; with `repaint`, the window and the
// part of its parent it uncovered are left to be painted.
WIN16_API void MoveWindow(HWND hwnd, SHORT x, SHORT y, SHORT width, SHORT height, BOOL repaint);

constexpr INT SW_HIDE = 0;
constexpr INT SW_SHOWNORMAL = 1;
constexpr INT SW_SHOW = 5;
constexpr INT SW_SHOWNA = 8;
// Sends WM_SHOWWINDOW on a change, then leaves the window (when shown) or the part of its
// parent it covered (when hidden) to be painted. The previous visibility.
WIN16_API BOOL ShowWindow(HWND hwnd, INT command);
WIN16_API BOOL IsWindowVisible(HWND hwnd);
WIN16_API BOOL EnableWindow(HWND hwnd, BOOL enable);  // sends WM_ENABLE on a change
WIN16_API BOOL IsWindowEnabled(HWND hwnd);
WIN16_API void SetWindowText(HWND hwnd, LPCSTR text);
WIN16_API INT GetWindowText(HWND hwnd, LPSTR buffer, INT size);
WIN16_API INT GetWindowTextLength(HWND hwnd);

WIN16_API LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
WIN16_API LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// --- Messages --------------------------------------------------------------------------------
struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

WIN16_API LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
WIN16_API BOOL PostMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// A window filter of 0 takes messages of every window; a range of 0, 0 takes every message.
WIN16_API BOOL PeekMessage(MSG* msg, HWND hwnd, UINT first, UINT last, UINT flags);
// FALSE for WM_QUIT, and when nothing is queued and nothing more can ever arrive.
WIN16_API BOOL GetMessage(MSG* msg, HWND hwnd, UINT first, UINT last);
WIN16_API BOOL TranslateMessage(const MSG* msg);
WIN16_API LRESULT DispatchMessage(const MSG* msg);
WIN16_API void WaitMessage();
WIN16_API void PostQuitMessage(INT exitCode);

// --- Timers ----------------------------------------------------------------------------------
// Every timer posts WM_TIMER to its window (a timer procedure is not called); a window is
// required. A period of 0 counts as 1 ms.
WIN16_API UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, FARPROC timerProc);
WIN16_API BOOL KillTimer(HWND hwnd, UINT id);

// --- Cursors ---------------------------------------------------------------------------------
inline LPCSTR IDC_ARROW() {
  return MAKEINTRESOURCE(32512);
}
inline LPCSTR IDC_IBEAM() {
  return MAKEINTRESOURCE(32513);
}
// From a module's cursor group resource, or a system cursor with a null instance.
WIN16_API HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR name);
WIN16_API HCURSOR SetCursor(HCURSOR cursor);  // the previous cursor
WIN16_API HCURSOR GetCursor();
WIN16_API BOOL DestroyCursor(HCURSOR cursor);

// --- Keys and beeps --------------------------------------------------------------------------
constexpr INT VK_LBUTTON = 0x01;
constexpr INT VK_RBUTTON = 0x02;
constexpr INT VK_BACK = 0x08;
constexpr INT VK_TAB = 0x09;
constexpr INT VK_RETURN = 0x0D;
constexpr INT VK_SHIFT = 0x10;
constexpr INT VK_CONTROL = 0x11;
constexpr INT VK_MENU = 0x12;
constexpr INT VK_CAPITAL = 0x14;
constexpr INT VK_ESCAPE = 0x1B;
constexpr INT VK_SPACE = 0x20;
constexpr INT VK_PRIOR = 0x21;
constexpr INT VK_NEXT = 0x22;
constexpr INT VK_END = 0x23;
constexpr INT VK_HOME = 0x24;
constexpr INT VK_LEFT = 0x25;
constexpr INT VK_UP = 0x26;
constexpr INT VK_RIGHT = 0x27;
constexpr INT VK_DOWN = 0x28;
constexpr INT VK_INSERT = 0x2D;
constexpr INT VK_DELETE = 0x2E;
constexpr INT VK_F1 = 0x70;

// High bit: the key is down; low bit: toggled (Caps Lock).
WIN16_API SHORT GetKeyState(INT virtKey);
WIN16_API SHORT GetAsyncKeyState(INT virtKey);
WIN16_API void MessageBeep(UINT type);
