/*
 * Turns a message number into text for the trace by scanning a fixed table from the top, and falls
 * back to hex digits when no entry matches. It keeps no state between calls.
 */
#include "play/message_names.h"

#include <cstdio>

#include "contracts/host_api.h"
#include "win16/messages.h"

namespace koreal {
namespace {

struct Named {
  UINT msg;
  const char* name;
};

// The order matters only between entries with equal numbers, where the earlier name wins. A
// message added here changes from hex to its name in the trace lines that scenarios see.
constexpr Named kNames[] = {
    {WM_CREATE, "WM_CREATE"},
    {WM_DESTROY, "WM_DESTROY"},
    {WM_MOVE, "WM_MOVE"},
    {WM_SIZE, "WM_SIZE"},
    {WM_SETFOCUS, "WM_SETFOCUS"},
    {WM_KILLFOCUS, "WM_KILLFOCUS"},
    {WM_ENABLE, "WM_ENABLE"},
    {WM_SETTEXT, "WM_SETTEXT"},
    {WM_GETTEXT, "WM_GETTEXT"},
    {WM_GETTEXTLENGTH, "WM_GETTEXTLENGTH"},
    {WM_PAINT, "WM_PAINT"},
    {WM_ERASEBKGND, "WM_ERASEBKGND"},
    {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
    {WM_SETCURSOR, "WM_SETCURSOR"},
    {WM_SETFONT, "WM_SETFONT"},
    {WM_GETFONT, "WM_GETFONT"},
    {WM_NCCREATE, "WM_NCCREATE"},
    {WM_NCDESTROY, "WM_NCDESTROY"},
    {WM_GETDLGCODE, "WM_GETDLGCODE"},
    {WM_KEYDOWN, "WM_KEYDOWN"},
    {WM_KEYUP, "WM_KEYUP"},
    {WM_CHAR, "WM_CHAR"},
    {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
    {WM_SYSKEYUP, "WM_SYSKEYUP"},
    {WM_SYSCHAR, "WM_SYSCHAR"},
    {WM_TIMER, "WM_TIMER"},
    {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
    {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
    {WM_LBUTTONUP, "WM_LBUTTONUP"},
    {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
    {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"},
    {WM_RBUTTONUP, "WM_RBUTTONUP"},
    {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"},
    {VBM_CREATED, "VBM_CREATED"},
    {VBM_LOADED, "VBM_LOADED"},
    {VBM_INITIALIZE, "VBM_INITIALIZE"},
    {VBM_GETPROPERTY, "VBM_GETPROPERTY"},
    {VBM_CHECKPROPERTY, "VBM_CHECKPROPERTY"},
    {VBM_SETPROPERTY, "VBM_SETPROPERTY"},
    {VBM_FIREEVENT, "VBM_FIREEVENT"},
};

}  // namespace

std::string MessageName(UINT msg) {
  for (const Named& n : kNames) {
    if (n.msg == msg) return n.name;
  }
  // Room for "0x", four digits and the terminator, 7 bytes, with one to spare. An unlisted 0x3E7
  // gives "0x03E7"; snprintf would cut longer text to 7 characters.
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%04X", msg);
  return hex;
}

}  // namespace koreal
