// The system's window classes, STATIC and BUTTON, registered for every instance when the
// first class is looked up, and the drawing steps they share.
#pragma once

#include <string>
#include <vector>

#include "win16/gdi.h"
#include "win16/user.h"

namespace win16 {

LRESULT StaticWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT ButtonWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
// Window extra bytes: the font at 0, and a button's state at 2.
constexpr INT kStaticExtra = 2;
constexpr INT kButtonExtra = 4;
constexpr INT kFontWord = 0;
constexpr INT kStateWord = 2;

// The window's text.
std::string TextOfWindow(HWND hwnd);
// The brush to fill with, from the parent's WM_CTLCOLOR answer, with the text colour it set on
// the context; nullptr's stand-in is a brush of `fallback` (made here, `*made` set) with the
// text in `textFallback`.
HBRUSH ControlBrush(HWND hwnd, HDC hdc, WORD kind, INT fallback, INT textFallback, bool* made);
// Selects the window's font (the system font when it has none); the previous font.
HGDIOBJ SelectWindowFont(HWND hwnd, HDC hdc);
// The text's lines as they fit the width, broken at blanks and at line ends.
std::vector<std::string> BreakLines(HDC hdc, const std::string& text, INT width);
INT TextWidth(HDC hdc, const std::string& text);
// The answers every such class gives alike: its font kept and given back, a new text or
// enabling redrawn. True when the message was one of them.
bool OnCommonControlMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);

}  // namespace win16
