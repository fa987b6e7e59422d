// What the display keeps for a window dies with it.
#include "caret.h"
#include "display_hooks.h"
#include "surfaces.h"

namespace win16 {

void ForgetWindowPaint(HWND hwnd);
void ForgetWindowClipboard(HWND hwnd);

void ForgetWindowDisplay(HWND hwnd) {
  ForgetWindowPaint(hwnd);
  ForgetWindowCaret(hwnd);
  ForgetWindowClipboard(hwnd);
  ForgetWindowSurface(hwnd);
}

}  // namespace win16
