// The default processing of a control's messages: the property messages for what the control
// left to the host, the posted fire-event message, the life-cycle messages, and the standard
// events raised from window messages, each only when the model's event list holds it.
#include <cstring>

#include "host_state.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace vbhost {
namespace {

// The Shift argument: 1 Shift, 2 Ctrl, 4 Alt.
SHORT ShiftFromKeys() {
  SHORT shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= 1;
  if (GetKeyState(VK_CONTROL) < 0) shift |= 2;
  if (GetKeyState(VK_MENU) < 0) shift |= 4;
  return shift;
}

SHORT ShiftFromMouse(WPARAM wp) {
  SHORT shift = 0;
  if ((wp & MK_SHIFT) != 0) shift |= 1;
  if ((wp & MK_CONTROL) != 0) shift |= 2;
  if (GetKeyState(VK_MENU) < 0) shift |= 4;
  return shift;
}

// The Button argument of a mouse move: every button held, 1 left, 2 right, 4 middle.
SHORT ButtonsHeld(WPARAM wp) {
  SHORT buttons = 0;
  if ((wp & MK_LBUTTON) != 0) buttons |= 1;
  if ((wp & MK_RBUTTON) != 0) buttons |= 2;
  if ((wp & MK_MBUTTON) != 0) buttons |= 4;
  return buttons;
}

const PropertyView* CustomProperty(const Control& c, USHORT index) {
  if (index >= c.model->view.properties.size()) return nullptr;
  const PropertyView& p = c.model->view.properties[index];
  return p.standard ? nullptr : &p;
}

LONG OnGetProperty(Host::State& s, Control& c, USHORT index, LONG lp) {
  if (index >= c.model->view.properties.size()) return kErrNoSuchProperty;
  LONG value = 0;
  ERR err = 0;
  if (const PropertyView* p = CustomProperty(c, index)) {
    // A custom property left to the host reads its field when it has one.
    if (!p->Has(PF_GETDATA) || p->dataType == DT_HSZ) return 0;
    value = ReadRecordField(c, p->offset, p->dataType);
  } else {
    err = ReadStdProperty(s, c, c.model->view.properties[index].stdNumber, &value);
  }
  if (err != 0) return err;
  if (void* slot = win16::MapWrite(static_cast<FARPTR>(lp), sizeof value)) {
    std::memcpy(slot, &value, sizeof value);
  }
  return 0;
}

LONG OnSetProperty(Host::State& s, Control& c, USHORT index, LONG lp) {
  if (index >= c.model->view.properties.size()) return kErrNoSuchProperty;
  if (const PropertyView* p = CustomProperty(c, index)) {
    if (p->Has(PF_SETDATA) && p->dataType != DT_HSZ) {
      WriteRecordField(c, p->offset, p->dataType, lp);
    }
    return 0;
  }
  return ApplyStdProperty(s, c, c.model->view.properties[index].stdNumber, lp);
}

bool InsideClient(HWND hwnd, LPARAM lp) {
  RECT r{};
  GetClientRect(hwnd, &r);
  SHORT x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

void FireMouse(Host::State& s, HCTL hctl, USHORT event, SHORT button, WPARAM wp, LPARAM lp) {
  SHORT args[4] = {button, ShiftFromMouse(wp), GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
  FireStdEvent(s, hctl, event, args, 4);
}

void OnButtonDown(Host::State& s, Control& c, UINT msg, WPARAM wp, LPARAM lp) {
  SHORT button = (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONDBLCLK)   ? 1
                 : (msg == WM_RBUTTONDOWN || msg == WM_RBUTTONDBLCLK) ? 2
                                                                      : 4;
  HCTL hctl = c.hctl;
  if (msg == WM_LBUTTONDBLCLK) {
    FireStdEvent(s, hctl, kEvDblClick, nullptr, 0);
    return;
  }
  if (msg == WM_LBUTTONDOWN) c.leftPressed = true;
  FireMouse(s, hctl, kEvMouseDown, button, wp, lp);
}

void OnButtonUp(Host::State& s, Control& c, UINT msg, WPARAM wp, LPARAM lp) {
  HCTL hctl = c.hctl;
  HWND hwnd = c.hwnd;
  SHORT button = msg == WM_LBUTTONUP ? 1 : msg == WM_RBUTTONUP ? 2 : 4;
  bool click =
      msg == WM_LBUTTONUP && c.leftPressed && InsideClient(hwnd, lp) && !c.model->clickFromWindow;
  if (msg == WM_LBUTTONUP) c.leftPressed = false;
  FireMouse(s, hctl, kEvMouseUp, button, wp, lp);
  // A click is a press and a release over the control, after MouseUp has run.
  if (click && IsWindow(hwnd)) FireStdEvent(s, hctl, kEvClick, nullptr, 0);
}

// WM_CHAR raises KeyPress; a KeyAscii set to 0 swallows the character.
LONG OnChar(Host::State& s, HCTL hctl, HWND hwnd, WPARAM wp, LPARAM lp) {
  SHORT keyAscii = static_cast<SHORT>(wp);
  if (FireStdEvent(s, hctl, kEvKeyPress, &keyAscii, 1) == 0 && keyAscii == 0) return 0;
  return PassOn(s.Find(hctl), hwnd, WM_CHAR, static_cast<WPARAM>(keyAscii), lp);
}

void OnKey(Host::State& s, HCTL hctl, UINT msg, WPARAM wp) {
  SHORT args[2] = {static_cast<SHORT>(wp), ShiftFromKeys()};
  FireStdEvent(s, hctl, msg == WM_KEYDOWN ? kEvKeyDown : kEvKeyUp, args, 2);
}

// The host's own control messages, which never reach the window's default processing.
constexpr UINT kFirstHostMessage = 0x1000;
constexpr UINT kLastHostMessage = 0x10FF;

bool IsHostMessage(UINT msg) {
  return msg >= kFirstHostMessage && msg <= kLastHostMessage;
}

LONG DefaultProcess(Host::State& s, HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp) {
  Control* c = s.Find(hctl);
  if (c == nullptr) return DefWindowProc(hwnd, msg, wp, lp);
  switch (msg) {
    case VBM_GETPROPERTY:
      return OnGetProperty(s, *c, wp, lp);
    case VBM_SETPROPERTY:
      return OnSetProperty(s, *c, wp, lp);
    case VBM_FIREEVENT:
      FireEventBlock(s, hctl, wp, 0);
      return 0;
    case VBM_PROPPOPUP:
      return OpenPopup(s, *c, wp);
    case VBM_HELP:
      return OpenHostHelp(s, hctl, wp, lp);
    case WM_KEYDOWN:
    case WM_KEYUP:
      OnKey(s, hctl, msg, wp);
      break;
    case WM_CHAR:
      return OnChar(s, hctl, hwnd, wp, lp);
    case WM_SETFOCUS:
      FireStdEvent(s, hctl, kEvGotFocus, nullptr, 0);
      break;
    case WM_KILLFOCUS:
      FireStdEvent(s, hctl, kEvLostFocus, nullptr, 0);
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      OnButtonDown(s, *c, msg, wp, lp);
      break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      OnButtonUp(s, *c, msg, wp, lp);
      break;
    case WM_MOUSEMOVE:
      FireMouse(s, hctl, kEvMouseMove, ButtonsHeld(wp), wp, lp);
      break;
    default:
      // The check, life-cycle and link messages: nothing of the host's own.
      if (IsHostMessage(msg)) return 0;
      break;
  }
  if (!IsWindow(hwnd)) return 0;
  return PassOn(s.Find(hctl), hwnd, msg, wp, lp);
}

}  // namespace

LRESULT PassOn(const Control* c, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (c != nullptr && c->model->parentProc != nullptr) {
    return CallWindowProc(c->model->parentProc, hwnd, msg, wp, lp);
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace vbhost

LONG VBDefControlProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp) {
  vbhost::Host::State* s = vbhost::CurrentState();
  if (s == nullptr) return DefWindowProc(hwnd, msg, wp, lp);
  vbhost::MoveRecordsIfStrict(*s);
  return vbhost::DefaultProcess(*s, hctl, hwnd, msg, wp, lp);
}
