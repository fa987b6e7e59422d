// The control's share of the mouse, the cursor, the focus and painting: the spin buttons with
// their repeat and hover cursors, mouse selection of the text, the caret that comes and goes
// with the focus, and the picture. The control procedure calls one handler per message.
#pragma once

#include <optional>

#include "contracts/host_api.h"

// The control's own message, posted to its window by a press on a spin button; its word and
// long parameters are the press's. Its handler runs the repeat for as long as the button is
// held.
constexpr USHORT kSpinRepeatMessage = 0x048E;

// Phase 1: answered before the host's default processing.
// WM_DESTROY of a control that still has the focus: a window destroyed with the focus hears of
// no loss, so the caret goes, its bitmap is deleted and the system's blink time comes back
// here.
void ForgetFocusAtDestroy(HCTL hctl, HWND hwnd);
LONG OnEraseBkgnd();
LONG OnPaint(HCTL hctl, HWND hwnd, USHORT wp);
void OnSetFocus(HCTL hctl, HWND hwnd);
void OnKillFocus(HCTL hctl, HWND hwnd);
// 1 when the mouse rests over a spin button and the control set its arrow cursor; otherwise
// std::nullopt, and the default processing sets the cursor.
std::optional<LONG> OnSetCursor(HCTL hctl);
LONG OnSpinRepeat(HCTL hctl, HWND hwnd, USHORT wp, LONG lp);

// Phase 2: after the host has raised MouseDown, MouseMove and MouseUp. WM_LBUTTONDOWN and
// WM_LBUTTONDBLCLK share one handler: a second click does what the first did.
void OnLButtonDown(HCTL hctl, HWND hwnd, USHORT wp, LONG lp);
void OnMouseMove(HCTL hctl, HWND hwnd, LONG lp);
void OnLButtonUp(HCTL hctl, HWND hwnd);
