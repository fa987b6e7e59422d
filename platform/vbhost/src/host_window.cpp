// The host's window procedures. Every control class is registered with ControlWindowProc: it
// binds a new window to its control at WM_NCCREATE (the control handle travels as the create
// parameter) and hands every message to the model's control procedure. When the window is gone
// the host frees what it kept for the control.
#include <cstring>

#include "host_state.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace vbhost {

const char kFormClassName[] = "HostForm";

namespace {

HCTL BindAtCreation(Host::State& s, HWND hwnd, LPARAM lp) {
  const auto* cs = static_cast<const CREATESTRUCT*>(
      win16::MapRead(static_cast<FARPTR>(lp), sizeof(CREATESTRUCT)));
  if (cs == nullptr) return 0;
  HCTL hctl = cs->lpCreateParams;
  Control* c = s.Find(hctl);
  if (c == nullptr || c->hwnd != 0) return 0;
  c->hwnd = hwnd;
  s.BindWindow(hwnd, c);
  return hctl;
}

LRESULT FormWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Host::State* s = CurrentState();
  if (s != nullptr && msg == WM_NCDESTROY) s->forms.erase(hwnd);
  if (s != nullptr && msg == WM_CTLCOLOR) {
    HBRUSH brush = ControlColours(*s, LOWORD(static_cast<DWORD>(lp)), static_cast<HDC>(wp));
    if (brush != 0) return brush;
  }
  if (s != nullptr && msg == WM_COMMAND) {
    OnControlCommand(*s, LOWORD(static_cast<DWORD>(lp)), HIWORD(static_cast<DWORD>(lp)));
    return 0;
  }
  return DefWindowProc(hwnd, msg, wp, lp);
}

}  // namespace

void ReleaseControl(Host::State& s, HCTL hctl) {
  auto it = s.controls.find(hctl);
  if (it == s.controls.end()) return;
  std::unique_ptr<Control> c = std::move(it->second);
  s.controls.erase(it);
  s.ControlsChanged();
  if (c->hwnd != 0) s.UnbindWindow(c->hwnd);
  auto form = s.forms.find(c->form);
  if (form != s.forms.end()) std::erase(form->second.controls, hctl);
  if (c->std.font != 0) DeleteObject(c->std.font);
  if (c->backBrush != 0) DeleteObject(c->backBrush);
  if (c->record != 0) GlobalFree(c->record);
  --c->model->liveControls;
}

LRESULT ControlWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  Host::State* s = CurrentState();
  if (s == nullptr) return DefWindowProc(hwnd, msg, wp, lp);
  HCTL hctl = msg == WM_NCCREATE ? BindAtCreation(*s, hwnd, lp) : 0;
  if (hctl == 0) {
    const Control* c = s->FindByWindow(hwnd);
    if (c == nullptr) return DefWindowProc(hwnd, msg, wp, lp);
    hctl = c->hctl;
  }
  LRESULT result = DeliverToControl(*s, hctl, hwnd, msg, wp, lp);
  if (msg == WM_NCDESTROY) ReleaseControl(*s, hctl);
  return result;
}

bool RegisterFormClass(Host::State& s) {
  if (s.formClassRegistered) return true;
  WNDCLASS wc{};
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_GLOBALCLASS;
  wc.lpfnWndProc = FormWindowProc;
  wc.lpszClassName = kFormClassName;
  s.formClassRegistered = RegisterClass(&wc) != FALSE;
  return s.formClassRegistered;
}

void UnregisterFormClass(Host::State& s) {
  if (s.formClassRegistered) UnregisterClass(kFormClassName, 0);
  s.formClassRegistered = false;
}

}  // namespace vbhost
