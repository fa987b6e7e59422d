// The colour property whose palette the property window opened last. The host's colour palette
// only knows how to edit BackColor, so a popup for one of the control's own colour properties
// is shown as a BackColor popup, and the one BackColor assignment that the palette makes
// afterwards is passed on to the property remembered here. One variable for the whole library:
// the property window serves one control at a time.
#pragma once

#include "win16/types.h"

// 0 when no popup waits for its colour; otherwise a property index.
extern USHORT PopupColorIndex;

// BorderColor, FillColor, LightColor, ShadowColor, TextColor and CaretColor.
bool IsCustomColorProperty(USHORT index);
