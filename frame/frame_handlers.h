// The control procedure's own handlers: the life cycle, design-time help, the colour popup, the
// link partners' messages, the dialog code and KeyPress. A handler that gives std::nullopt lets
// the message go on to the host's default processing.
#pragma once

#include <optional>

#include "contracts/host_api.h"

// Life cycle.
// False when the text block cannot be had: the window is not made.
bool OnNcCreate(HCTL hctl);
LONG OnInitialize(HCTL hctl);
void OnCreated(HCTL hctl, HWND hwnd);
void OnDestroy(HCTL hctl);

// Design-time help from the control's own help file.
std::optional<LONG> OnHelp(USHORT request, LONG value);
std::optional<LONG> OnRButtonDblClk(HCTL hctl, HWND hwnd);

// The property window's popup for a property.
std::optional<LONG> OnPropPopup(HWND hwnd, USHORT index, LONG lp);

// The link partners' text exchange.
LONG OnLinkFormats(LONG lp);
LONG OnLinkGiveData(HCTL hctl, USHORT format, LONG lp);
LONG OnLinkTakeData(HWND hwnd, USHORT format, LONG lp);

// WM_GETDLGCODE.
LONG OnGetDlgCode();

// Raises KeyPress for a typed character: the character as the program left it, or std::nullopt
// when the host answered that the keystroke is done with.
std::optional<USHORT> FireKeyPress(HCTL hctl, USHORT ch);
