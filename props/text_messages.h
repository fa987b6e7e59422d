// The Windows text and font messages, which the control answers from its own text buffer and
// record instead of leaving them to the host.
#pragma once

#include "contracts/host_api.h"

// WM_SETTEXT: the way in for every new text from outside the keyboard. lp is a far pointer to
// the sender's NUL-terminated string, which is never changed. Always 0.
LONG OnSetText(HCTL hctl, HWND hwnd, LONG lp);
// WM_GETTEXT: copies at most size - 1 characters and a NUL; the number copied.
LONG OnGetText(HCTL hctl, USHORT size, LONG lp);
// WM_GETTEXTLENGTH.
LONG OnGetTextLength(HCTL hctl);
// WM_SETFONT: remembers the font; the host's default processing follows.
void OnSetFont(HCTL hctl, USHORT hfont);
// WM_GETFONT: the font last given with WM_SETFONT.
LONG OnGetFont(HCTL hctl);
// WM_ENABLE: the control looks different when disabled; the default processing follows.
void OnEnable(HWND hwnd);
