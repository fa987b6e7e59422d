// What the system's control classes share: the colours their parent gives, the window's font,
// text measured and broken into lines, and the messages they answer alike.
#include "system_classes.h"
#include "win16/paint.h"

namespace win16 {

// The buffer has one character more than the length, for the terminating NUL that GetWindowText
// writes; the resize then cuts the string to the count actually copied.
std::string TextOfWindow(HWND hwnd) {
  std::string text(static_cast<size_t>(GetWindowTextLength(hwnd)) + 1, '\0');
  text.resize(static_cast<size_t>(GetWindowText(hwnd, text.data(), static_cast<INT>(text.size()))));
  return text;
}

// The default colours go into the context before the parent is asked, so that its WM_CTLCOLOR
// handler can override them. When *made comes back true the brush is new and the caller must
// delete it; otherwise it is the parent's.
HBRUSH ControlBrush(HWND hwnd, HDC hdc, WORD kind, INT fallback, INT textFallback, bool* made) {
  SetTextColor(hdc, GetSysColor(textFallback));
  SetBkColor(hdc, GetSysColor(fallback));
  HWND parent = GetParent(hwnd);
  HBRUSH given =
      parent == 0
          ? 0
          : static_cast<HBRUSH>(SendMessage(parent, WM_CTLCOLOR, hdc, MAKELPARAM(hwnd, kind)));
  *made = given == 0;
  if (given != 0) return given;
  // A parent that returned no brush may still have changed the text colour, so the default is set
  // again.
  SetTextColor(hdc, GetSysColor(textFallback));
  return CreateSolidBrush(GetSysColor(fallback));
}

// Returns the font that was selected before, for the caller to put back when done.
HGDIOBJ SelectWindowFont(HWND hwnd, HDC hdc) {
  HFONT font = GetWindowWord(hwnd, kFontWord);
  return SelectObject(hdc, font != 0 ? font : GetStockObject(SYSTEM_FONT));
}

INT TextWidth(HDC hdc, const std::string& text) {
  if (text.empty()) return 0;
  return static_cast<INT>(LOWORD(GetTextExtent(hdc, text.c_str(), static_cast<INT>(text.size()))));
}

std::vector<std::string> BreakLines(HDC hdc, const std::string& text, INT width) {
  std::vector<std::string> lines;
  size_t start = 0;
  // With <= an empty text still gives one empty line, and "a\n" gives "a" and then "".
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string paragraph = text.substr(start, end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
    std::string line;
    size_t at = 0;
    while (at < paragraph.size()) {
      size_t blank = paragraph.find(' ', at);
      if (blank == std::string::npos) blank = paragraph.size();
      std::string word = paragraph.substr(at, blank - at);
      std::string longer = line.empty() ? word : line + " " + word;
      // A word wider than the width is never split: it gets a line of its own.
      if (!line.empty() && TextWidth(hdc, longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      at = blank + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// True means the message is answered and *result holds the reply; on false *result is left
// untouched.
bool OnCommonControlMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
  switch (msg) {
    case WM_SETFONT:
      SetWindowWord(hwnd, kFontWord, wp);
      if (lp != 0) InvalidateRect(hwnd, nullptr, TRUE);
      *result = 0;
      return true;
    case WM_GETFONT:
      *result = GetWindowWord(hwnd, kFontWord);
      return true;
    case WM_SETTEXT:
      *result = DefWindowProc(hwnd, msg, wp, lp);
      InvalidateRect(hwnd, nullptr, TRUE);
      return true;
    case WM_ENABLE:
      InvalidateRect(hwnd, nullptr, TRUE);
      *result = 0;
      return true;
    case WM_ERASEBKGND:
      *result = 1;  // the paint fills the whole window
      return true;
    default:
      return false;
  }
}

}  // namespace win16
