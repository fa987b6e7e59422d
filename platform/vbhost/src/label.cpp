// The host's Label: a STATIC window that shows its Caption in its ForeColor on its BackColor
// (which it asks the form for with WM_CTLCOLOR), aligned by its Alignment, in its font.
#include "own_controls.h"
#include "win16/gdi.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace vbhost {
namespace {

DWORD StaticAlignment(LONG alignment) {
  switch (alignment) {
    case 1:
      return SS_RIGHT;
    case 2:
      return SS_CENTER;
    default:
      return SS_LEFT;
  }
}

LONG OnSetProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value) {
  LONG refused = VBDefControlProc(hctl, hwnd, VBM_SETPROPERTY, index, value);
  const Control* c = CurrentState() == nullptr ? nullptr : CurrentState()->Find(hctl);
  if (refused != 0 || c == nullptr || !IsWindow(hwnd)) return refused;
  if (IsProperty(*c, index, "Alignment")) {
    DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>((style & ~0x0Fu) | StaticAlignment(value)));
  }
  // Every property of a label shows in its picture: colours, font, caption, alignment.
  InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

}  // namespace

LONG LabelProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp) {
  switch (msg) {
    case VBM_SETPROPERTY:
      return OnSetProperty(hctl, hwnd, wp, lp);
    case VBM_CREATED:
      if (Host::State* s = CurrentState()) EnsureFont(*s, hctl);
      break;
    default:
      break;
  }
  return VBDefControlProc(hctl, hwnd, msg, wp, lp);
}

HBRUSH ControlColours(Host::State& s, HWND child, HDC hdc) {
  Control* c = s.FindByWindow(child);
  if (c == nullptr || !IsOwnClass(*c, kLabelClass)) return 0;
  SetTextColor(hdc, RgbOf(c->std.foreColor));
  SetBkColor(hdc, RgbOf(c->std.backColor));
  if (c->backBrush == 0 || c->brushColour != c->std.backColor) {
    if (c->backBrush != 0) DeleteObject(c->backBrush);
    c->backBrush = CreateSolidBrush(RgbOf(c->std.backColor));
    c->brushColour = c->std.backColor;
  }
  return c->backBrush;
}

COLORREF RgbOf(LONG colour) {
  const ULONG v = static_cast<ULONG>(colour);
  if ((v & 0x80000000u) != 0) return GetSysColor(static_cast<INT>(v & 0xFF));
  return v & 0x00FFFFFFu;
}

bool IsProperty(const Control& c, USHORT index, const char* name) {
  const auto& props = c.model->view.properties;
  return index < props.size() && props[index].name == name;
}

void EnsureFont(Host::State& s, HCTL hctl) {
  const Control* c = s.Find(hctl);
  if (c != nullptr && c->std.font == 0) ApplyFont(s, hctl);
}

}  // namespace vbhost
