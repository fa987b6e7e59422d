// BUTTON: a push button in the Windows 3.x look: a black frame with its corners cut (two pixels
// heavy for a default button), a raised face with a white edge above and left and a grey
// shadow two pixels wide below and right, drawn sunken while pressed; the focus shows as a
// dotted rectangle round the text. A left-button press captures the mouse and shows the
// button pressed while the mouse is over it; the release over it, like the space bar's
// release, tells the parent BN_CLICKED.
#include "system_classes.h"
#include "win16/input.h"
#include "win16/paint.h"

namespace win16 {
namespace {

// The state word's bits.
constexpr WORD kPushed = 0x01;    // drawn pressed
constexpr WORD kTracking = 0x02;  // the left button went down on it and holds the mouse
constexpr WORD kSpace = 0x04;     // the space bar went down on it
constexpr WORD kFocused = 0x08;

WORD State(HWND hwnd) {
  return GetWindowWord(hwnd, kStateWord);
}

void SetState(HWND hwnd, WORD state) {
  if (State(hwnd) == state) return;
  SetWindowWord(hwnd, kStateWord, state);
  InvalidateRect(hwnd, nullptr, FALSE);
}

void SetBits(HWND hwnd, WORD bits, bool on) {
  WORD state = State(hwnd);
  SetState(hwnd, on ? static_cast<WORD>(state | bits) : static_cast<WORD>(state & ~bits));
}

bool IsDefault(HWND hwnd) {
  return (static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & 0x0F) == BS_DEFPUSHBUTTON;
}

void Line(HDC hdc, INT x0, INT y0, INT x1, INT y1, COLORREF colour) {
  HPEN pen = CreatePen(PS_SOLID, 1, colour);
  HGDIOBJ previous = SelectObject(hdc, pen);
  MoveTo(hdc, x0, y0);
  LineTo(hdc, x1, y1);
  SelectObject(hdc, previous);
  DeleteObject(pen);
}

// A frame one pixel wide just inside the rectangle.
void Frame(HDC hdc, const RECT& r, COLORREF colour, bool cutCorners) {
  const INT c = cutCorners ? 1 : 0;
  Line(hdc, r.left + c, r.top, r.right - c, r.top, colour);
  Line(hdc, r.left + c, r.bottom - 1, r.right - c, r.bottom - 1, colour);
  Line(hdc, r.left, r.top + c, r.left, r.bottom - c, colour);
  Line(hdc, r.right - 1, r.top + c, r.right - 1, r.bottom - c, colour);
}

void DottedFrame(HDC hdc, const RECT& r, COLORREF colour) {
  for (INT x = r.left; x < r.right; x += 2) {
    SetPixel(hdc, x, r.top, colour);
    SetPixel(hdc, x, r.bottom - 1, colour);
  }
  for (INT y = r.top; y < r.bottom; y += 2) {
    SetPixel(hdc, r.left, y, colour);
    SetPixel(hdc, r.right - 1, y, colour);
  }
}

RECT Inset(RECT r, INT by) {
  return RECT{static_cast<SHORT>(r.left + by), static_cast<SHORT>(r.top + by),
              static_cast<SHORT>(r.right - by), static_cast<SHORT>(r.bottom - by)};
}

void DrawFace(HDC hdc, const RECT& face, bool pushed) {
  HBRUSH brush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  FillRect(hdc, &face, brush);
  DeleteObject(brush);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  if (pushed) {
    Line(hdc, face.left, face.top, face.right, face.top, shadow);
    Line(hdc, face.left, face.top, face.left, face.bottom, shadow);
    return;
  }
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  Line(hdc, face.left, face.top, face.right - 1, face.top, light);
  Line(hdc, face.left, face.top, face.left, face.bottom - 1, light);
  for (INT i = 1; i <= 2; ++i) {
    Line(hdc, face.left + i - 1, face.bottom - i, face.right, face.bottom - i, shadow);
    Line(hdc, face.right - i, face.top + i - 1, face.right - i, face.bottom, shadow);
  }
}

void DrawCaption(HWND hwnd, HDC hdc, const RECT& face, WORD state) {
  HGDIOBJ previous = SelectWindowFont(hwnd, hdc);
  SetBkMode(hdc, TRANSPARENT);
  SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  const std::string text = TextOfWindow(hwnd);
  const INT shift = (state & kPushed) != 0 ? 1 : 0;
  const INT w = TextWidth(hdc, text);
  const INT x = face.left + (face.right - face.left - w) / 2 + shift;
  const INT y = face.top + (face.bottom - face.top - tm.tmHeight) / 2 + shift;
  ExtTextOut(hdc, x, y, ETO_CLIPPED, &face, text.c_str(), static_cast<UINT>(text.size()), nullptr);
  SelectObject(hdc, previous);
  if ((state & kFocused) != 0) {
    RECT around{static_cast<SHORT>(x - 2), static_cast<SHORT>(y - 1), static_cast<SHORT>(x + w + 2),
                static_cast<SHORT>(y + tm.tmHeight + 1)};
    DottedFrame(hdc, around, GetSysColor(COLOR_BTNTEXT));
  }
}

LRESULT OnPaint(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  // The cut corners show what the parent gives behind the button.
  bool made = false;
  HBRUSH behind = ControlBrush(hwnd, hdc, CTLCOLOR_BTN, COLOR_WINDOW, COLOR_BTNTEXT, &made);
  FillRect(hdc, &client, behind);
  if (made) DeleteObject(behind);
  const WORD state = State(hwnd);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  Frame(hdc, client, frame, true);
  INT inner = 1;
  if (IsDefault(hwnd)) {
    Frame(hdc, Inset(client, 1), frame, false);
    inner = 2;
  }
  const RECT face = Inset(client, inner);
  DrawFace(hdc, face, (state & kPushed) != 0);
  DrawCaption(hwnd, hdc, face, state);
  EndPaint(hwnd, &ps);
  return 0;
}

bool Inside(HWND hwnd, LPARAM lp) {
  RECT r{};
  GetClientRect(hwnd, &r);
  SHORT x = static_cast<SHORT>(LOWORD(static_cast<DWORD>(lp)));
  SHORT y = static_cast<SHORT>(HIWORD(static_cast<DWORD>(lp)));
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void TellClicked(HWND hwnd) {
  HWND parent = GetParent(hwnd);
  if (parent != 0) {
    SendMessage(parent, WM_COMMAND, GetWindowWord(hwnd, GWW_ID), MAKELPARAM(hwnd, BN_CLICKED));
  }
}

LRESULT OnLButtonDown(HWND hwnd) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!IsWindow(hwnd)) return 0;
  SetCapture(hwnd);
  SetBits(hwnd, kTracking | kPushed, true);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, LPARAM lp) {
  if ((State(hwnd) & kTracking) != 0) SetBits(hwnd, kPushed, Inside(hwnd, lp));
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, LPARAM lp) {
  const WORD state = State(hwnd);
  if ((state & kTracking) == 0) return 0;
  SetBits(hwnd, kTracking | kPushed, false);
  if (GetCapture() == hwnd) ReleaseCapture();
  if (Inside(hwnd, lp)) TellClicked(hwnd);
  return 0;
}

LRESULT OnKey(HWND hwnd, UINT msg, WPARAM wp) {
  if (wp != VK_SPACE) return 0;
  if (msg == WM_KEYDOWN) {
    SetBits(hwnd, kSpace | kPushed, true);
  } else if ((State(hwnd) & kSpace) != 0) {
    SetBits(hwnd, kSpace | kPushed, false);
    TellClicked(hwnd);
  }
  return 0;
}

LRESULT OnFocus(HWND hwnd, bool gained) {
  // A press the focus leaves in the middle is no click.
  if (!gained) {
    SetBits(hwnd, kSpace | kPushed | kTracking, false);
    if (GetCapture() == hwnd) ReleaseCapture();
  }
  SetBits(hwnd, kFocused, gained);
  return 0;
}

LRESULT OnSetStyle(HWND hwnd, WPARAM wp, LPARAM lp) {
  DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((style & ~0x0Fu) | (wp & 0x0Fu)));
  if (lp != 0) InvalidateRect(hwnd, nullptr, FALSE);
  return 0;
}

LRESULT OnGetState(HWND hwnd) {
  const WORD state = State(hwnd);
  return ((state & kPushed) != 0 ? BST_PUSHED : 0) | ((state & kFocused) != 0 ? BST_FOCUS : 0);
}

}  // namespace

LRESULT ButtonWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  if (OnCommonControlMessage(hwnd, msg, wp, lp, &result)) return result;
  switch (msg) {
    case WM_PAINT:
      return OnPaint(hwnd);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return OnLButtonDown(hwnd);
    case WM_MOUSEMOVE:
      return OnMouseMove(hwnd, lp);
    case WM_LBUTTONUP:
      return OnLButtonUp(hwnd, lp);
    case WM_KEYDOWN:
    case WM_KEYUP:
      return OnKey(hwnd, msg, wp);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      return OnFocus(hwnd, msg == WM_SETFOCUS);
    case WM_GETDLGCODE:
      return DLGC_BUTTON | (IsDefault(hwnd) ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_GETSTATE:
      return OnGetState(hwnd);
    case BM_SETSTATE:
      SetBits(hwnd, kPushed, wp != 0);
      return 0;
    case BM_SETSTYLE:
      return OnSetStyle(hwnd, wp, lp);
    default:
      return DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace win16
