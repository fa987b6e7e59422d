// Window text through WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH with far pointers, and the
// default window procedure, which keeps the text of windows that do not keep their own and
// leaves painting and erasing to the display side.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "../display/display_hooks.h"
#include "selectors.h"
#include "win16/kernel.h"
#include "windows.h"

namespace win16 {
namespace {

// The text a far pointer gives, read no further than its segment reaches.
std::string_view TextAt(FARPTR far) {
  const char* text = static_cast<const char*>(MapSL(far));
  if (text == nullptr) return {};
  return std::string_view(text, strnlen(text, BytesWithinLimit(far)));
}

LRESULT OnNcCreate(Window& w, LPARAM lp) {
  const auto* cs = static_cast<const CREATESTRUCT*>(MapSL(static_cast<FARPTR>(lp)));
  w.text = cs == nullptr ? std::string_view() : TextAt(cs->lpszName);
  return TRUE;
}

LRESULT OnSetText(Window& w, LPARAM lp) {
  w.text = TextAt(static_cast<FARPTR>(lp));
  return TRUE;
}

// Copies at most `size` bytes, and never past the end of the segment the buffer lies in.
LRESULT OnGetText(const Window& w, WPARAM size, LPARAM lp) {
  auto far = static_cast<FARPTR>(lp);
  char* buffer = static_cast<char*>(MapSL(far));
  size_t room = std::min<size_t>(size, BytesWithinLimit(far));
  if (buffer == nullptr || room == 0) return 0;
  size_t n = std::min(w.text.size(), room - 1);
  std::memcpy(buffer, w.text.data(), n);
  buffer[n] = '\0';
  return static_cast<LRESULT>(n);
}

}  // namespace
}  // namespace win16

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  using namespace win16;
  Window* w = FindWindow(hwnd);
  if (w == nullptr) return 0;
  switch (msg) {
    case WM_NCCREATE:
      return OnNcCreate(*w, lp);
    case WM_SETTEXT:
      return OnSetText(*w, lp);
    case WM_GETTEXT:
      return OnGetText(*w, wp, lp);
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(w->text.size());
    case WM_PAINT:
      return DefPaint(hwnd);
    case WM_ERASEBKGND:
      return DefEraseBackground(hwnd, static_cast<HDC>(wp));
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    default:
      return 0;
  }
}

void SetWindowText(HWND hwnd, LPCSTR text) {
  FARPTR far = MapLS(text);
  SendMessage(hwnd, WM_SETTEXT, 0, static_cast<LPARAM>(far));
  UnMapLS(far);
}

INT GetWindowText(HWND hwnd, LPSTR buffer, INT size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  FARPTR far = MapLS(buffer);
  LRESULT n = SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), static_cast<LPARAM>(far));
  UnMapLS(far);
  return static_cast<INT>(n);
}

INT GetWindowTextLength(HWND hwnd) {
  return static_cast<INT>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
