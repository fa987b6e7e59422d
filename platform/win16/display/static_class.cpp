// STATIC: a window that shows its text, filled with the colours its parent gives, the lines
// broken at words to its width and aligned by the style; grey when disabled. It never takes
// the focus.
#include "system_classes.h"
#include "win16/paint.h"

namespace win16 {
namespace {

INT LineX(DWORD style, INT width, INT lineWidth) {
  switch (style & 0x0F) {
    case SS_CENTER:
      return (width - lineWidth) / 2;
    case SS_RIGHT:
      return width - lineWidth;
    default:
      return 0;
  }
}

LRESULT OnPaint(HWND hwnd) {
  PAINTSTRUCT ps{};
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  bool made = false;
  HBRUSH brush = ControlBrush(hwnd, hdc, CTLCOLOR_STATIC, COLOR_WINDOW, COLOR_WINDOWTEXT, &made);
  FillRect(hdc, &client, brush);
  if (made) DeleteObject(brush);
  if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
  HGDIOBJ previous = SelectWindowFont(hwnd, hdc);
  SetBkMode(hdc, TRANSPARENT);
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  INT y = 0;
  for (const std::string& line : BreakLines(hdc, TextOfWindow(hwnd), client.right)) {
    if (y >= client.bottom) break;
    INT x = LineX(style, client.right, TextWidth(hdc, line));
    ExtTextOut(hdc, x, y, ETO_CLIPPED, &client, line.c_str(), static_cast<UINT>(line.size()),
               nullptr);
    y += tm.tmHeight + tm.tmExternalLeading;
  }
  SelectObject(hdc, previous);
  EndPaint(hwnd, &ps);
  return 0;
}

}  // namespace

LRESULT StaticWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = 0;
  if (OnCommonControlMessage(hwnd, msg, wp, lp, &result)) return result;
  switch (msg) {
    case WM_PAINT:
      return OnPaint(hwnd);
    case WM_GETDLGCODE:
      return DLGC_STATIC;
    default:
      return DefWindowProc(hwnd, msg, wp, lp);
  }
}

}  // namespace win16
