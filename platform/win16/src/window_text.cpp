// Window text through WM_SETTEXT, WM_GETTEXT and WM_GETTEXTLENGTH with far pointers, and the
// default window procedure, which keeps the text of windows that do not keep their own and
// leaves painting and erasing to the display side.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "../display/display_hooks.h"
#include "win16/kernel.h"
#include "windows.h"

namespace win16 {
namespace {

// The longest window text: a segment's bytes, less the NUL.
constexpr DWORD kMaxWindowText = 0xFFFF;

// The text a far pointer gives; one that runs past its segment is the sender's fault.
std::string_view TextAt(FARPTR far) {
  return FarString(far, kMaxWindowText);
}

LRESULT OnNcCreate(Window& w, LPARAM lp) {
  const auto* cs =
      static_cast<const CREATESTRUCT*>(MapRead(static_cast<FARPTR>(lp), sizeof(CREATESTRUCT)));
  w.text = cs == nullptr ? std::string_view() : TextAt(cs->lpszName);
  return TRUE;
}

LRESULT OnSetText(Window& w, LPARAM lp) {
  w.text = TextAt(static_cast<FARPTR>(lp));
  return TRUE;
}

// Copies at most `size` bytes with the NUL; writing them past the buffer's segment faults.
LRESULT OnGetText(const Window& w, WPARAM size, LPARAM lp) {
  if (size == 0) return 0;
  size_t n = std::min<size_t>(w.text.size(), size - 1u);
  auto* buffer = static_cast<char*>(MapWrite(static_cast<FARPTR>(lp), static_cast<DWORD>(n + 1)));
  if (buffer == nullptr) return 0;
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
  FARPTR far = win16::MapLSString(text);
  SendMessage(hwnd, WM_SETTEXT, 0, static_cast<LPARAM>(far));
  UnMapLS(far);
}

INT GetWindowText(HWND hwnd, LPSTR buffer, INT size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  FARPTR far = MapLS(buffer, static_cast<DWORD>(size));
  LRESULT n = SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), static_cast<LPARAM>(far));
  UnMapLS(far);
  return static_cast<INT>(n);
}

INT GetWindowTextLength(HWND hwnd) {
  return static_cast<INT>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
