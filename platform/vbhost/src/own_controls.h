// The host's own controls: their class names, record layout and control procedures.
#pragma once

#include "host_state.h"

namespace vbhost {

constexpr char kLabelClass[] = "Label";
constexpr char kCommandButtonClass[] = "CommandButton";

// Their records: a Label's Alignment; a CommandButton's Cancel and Default (host booleans).
constexpr USHORT kOwnRecordSize = 4;
constexpr USHORT kLabelAlignmentOffset = 0;
constexpr USHORT kCancelOffset = 0;
constexpr USHORT kDefaultOffset = 2;

LONG LabelProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp);
LONG CommandButtonProc(HCTL hctl, HWND hwnd, USHORT msg, USHORT wp, LONG lp);

// Whether the control is one of the host's own of that class.
bool IsOwnClass(const Control& c, const char* className);
// Whether the property at `index` of the control's model is the one of that name.
bool IsProperty(const Control& c, USHORT index, const char* name);
// The font from the font properties, unless one was made already: the host's own controls draw
// in the form's default font from the start.
void EnsureFont(Host::State& s, HCTL hctl);
// A colour property's value as the RGB colour it stands for.
COLORREF RgbOf(LONG colour);

}  // namespace vbhost
