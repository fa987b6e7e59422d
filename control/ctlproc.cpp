// The control procedure: the host calls it for every message of a KoRealInput window and for
// its own control messages. The control answers nothing of its own yet, so every message gets
// the host's default processing, which raises the standard events.
#include "control/exports.h"

LONG GTXTCTLPROC(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp) {
  return VBDefControlProc(hctl, hwnd, msg, wp, lp);
}
