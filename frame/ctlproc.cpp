// The control procedure: the host calls it for every message of a KoRealInput window and for
// its own control messages. It only dispatches, in two phases around the host's default
// processing, which raises the standard events: phase 1 for what the control answers itself or
// must see first, phase 2 for the keyboard and mouse once the host has raised its events.
#include <optional>

#include "control/exports.h"
#include "edit/edit_handlers.h"
#include "frame/frame_handlers.h"
#include "props/property_messages.h"
#include "props/text_messages.h"
#include "spin/spin_handlers.h"
#include "win16/messages.h"
#include "win16/user.h"

namespace {

// A message that phase 1 has answered, and one that goes on to the default processing.
std::optional<LONG> Answered(LONG result) {
  return result;
}
constexpr std::nullopt_t kGoOn = std::nullopt;

std::optional<LONG> DispatchPhase1(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp) {
  switch (msg) {
    case VBM_HELP:
      return OnHelp(wp, lp);
    case WM_ENABLE:
      OnEnable(hwnd);
      return kGoOn;
    case WM_GETTEXTLENGTH:
      return Answered(OnGetTextLength(hctl));
    case WM_GETTEXT:
      return Answered(OnGetText(hctl, wp, lp));
    case WM_SETTEXT:
      return Answered(OnSetText(hctl, hwnd, lp));
    case VBM_INITIALIZE:
      return Answered(OnInitialize(hctl));
    case WM_NCCREATE:
      // A control without its text block cannot live: CreateWindow fails, and nothing of the
      // window is left.
      if (!OnNcCreate(hctl)) return Answered(FALSE);
      return kGoOn;
    case WM_DESTROY:
      ForgetFocusAtDestroy(hctl, hwnd);
      OnDestroy(hctl);
      return kGoOn;
    case VBM_CREATED:
      OnCreated(hctl, hwnd);
      return kGoOn;
    case VBM_PROPPOPUP:
      return OnPropPopup(hwnd, wp, lp);
    case VBM_GETPROPERTY:
      return OnGetProperty(hctl, hwnd, wp, lp);
    case VBM_CHECKPROPERTY:
      return OnCheckProperty(hctl, hwnd, wp, lp);
    case VBM_SETPROPERTY:
      return OnSetProperty(hctl, hwnd, wp, lp);
    case WM_SETFONT:
      OnSetFont(hctl, wp);
      return kGoOn;
    case WM_GETFONT:
      return Answered(OnGetFont(hctl));
    case WM_RBUTTONDBLCLK:
      return OnRButtonDblClk(hctl, hwnd);
    case VBM_LINKFORMATS:
      return Answered(OnLinkFormats(lp));
    case VBM_LINKGIVEDATA:
      return Answered(OnLinkGiveData(hctl, wp, lp));
    case VBM_LINKTAKEDATA:
      return Answered(OnLinkTakeData(hwnd, wp, lp));
    case WM_GETDLGCODE:
      return Answered(OnGetDlgCode());
    case WM_ERASEBKGND:
      return Answered(OnEraseBkgnd());
    case WM_PAINT:
      return Answered(OnPaint(hctl, hwnd, wp));
    case WM_SETFOCUS:
      OnSetFocus(hctl, hwnd);
      return kGoOn;
    case WM_KILLFOCUS:
      OnKillFocus(hctl, hwnd);
      return kGoOn;
    case WM_SETCURSOR:
      return OnSetCursor(hctl);
    case kSpinRepeatMessage:
      return Answered(OnSpinRepeat(hctl, hwnd, wp, lp));
    default:
      return kGoOn;
  }
}

// The keyboard and mouse handlers run here, after the host's events; a typed character has
// been through KeyPress by now and always answers 0. WM_KEYUP keeps the default result.
LONG DispatchPhase2(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp, LONG defaultResult) {
  switch (msg) {
    case WM_KEYDOWN:
      return OnKeyDown(hctl, hwnd, wp, defaultResult);
    case WM_CHAR:
      return OnChar(hctl, hwnd, wp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      OnLButtonDown(hctl, hwnd, wp, lp);
      return defaultResult;
    case WM_MOUSEMOVE:
      OnMouseMove(hctl, hwnd, lp);
      return defaultResult;
    case WM_LBUTTONUP:
      OnLButtonUp(hctl, hwnd);
      return defaultResult;
    default:
      return defaultResult;
  }
}

}  // namespace

LONG OnGetDlgCode() {
  return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

LONG GTXTCTLPROC(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp) {
  // Without a control there is no record for any handler to work on.
  if (hctl == 0) return VBDefControlProc(hctl, hwnd, msg, wp, lp);
  if (const std::optional<LONG> answer = DispatchPhase1(hctl, hwnd, msg, wp, lp)) return *answer;

  LONG defaultResult = 0;
  if (msg == WM_CHAR) {
    const std::optional<USHORT> ch = FireKeyPress(hctl, wp);
    if (!ch) return 0;
    wp = *ch;
  } else {
    defaultResult = VBDefControlProc(hctl, hwnd, msg, wp, lp);
  }
  // The program's event code may have destroyed the control.
  if (!IsWindow(hwnd)) return defaultResult;
  return DispatchPhase2(hctl, hwnd, msg, wp, lp, defaultResult);
}
