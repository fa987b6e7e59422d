// Window message numbers and the values that travel with them.
#pragma once

#include "win16/types.h"

constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_USER = 0x0400;
// A control asks its parent for the colours to draw with: wParam the control's device
// context, lParam MAKELONG(control, CTLCOLOR_ kind); the answer is the background brush (0:
// the system's colours), the parent having set the text and background colours on the context.
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_STATIC = 6;
// A control tells its parent what happened: wParam its id, lParam MAKELONG(control, code).
constexpr UINT WM_COMMAND = 0x0111;
constexpr WORD BN_CLICKED = 0;
// Push buttons: whether it is drawn pressed (BM_GETSTATE answers 0x0004 when it is, and
// 0x0008 when it has the focus), and its style (BS_ in the word parameter, redrawn when the
// long parameter is nonzero).
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;
constexpr LRESULT BST_PUSHED = 0x0004;
constexpr LRESULT BST_FOCUS = 0x0008;

// Dialog codes answered to WM_GETDLGCODE.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Mouse key state in the word parameter of mouse messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// Hit-test codes carried by WM_SETCURSOR.
constexpr SHORT HTCLIENT = 1;

// Clipboard formats.
constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;

#pragma pack(push, 1)
// What WM_NCCREATE and WM_CREATE carry, through a far pointer in the long parameter.
struct CREATESTRUCT {
  FARPTR lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  // Height precedes width and y precedes x, the reverse of CreateWindow's argument order.
  SHORT cy;
  SHORT cx;
  SHORT y;
  SHORT x;
  // Starts at offset 18 because of the packing; natural alignment would insert two bytes here and
  // make the size 36.
  LONG style;
  FARPTR lpszName;
  FARPTR lpszClass;
  DWORD dwExStyle;
};
#pragma pack(pop)
static_assert(sizeof(CREATESTRUCT) == 34);

// Signed client coordinates packed into a long parameter.
constexpr SHORT GET_X_LPARAM(LPARAM lp) {
  // The cast to SHORT restores the sign: a low word of 0xFFFB gives -5, not 65531.
  return static_cast<SHORT>(LOWORD(static_cast<DWORD>(lp)));
}
// For 0xFFFE000A this gives -2, while GET_X_LPARAM gives 10.
constexpr SHORT GET_Y_LPARAM(LPARAM lp) {
  return static_cast<SHORT>(HIWORD(static_cast<DWORD>(lp)));
}
