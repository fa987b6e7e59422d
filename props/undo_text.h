// The undo copy taken when the control got the focus, put back as the text.
#pragma once

#include "contracts/host_api.h"

// Restores the undo copy with the caret at its end; SelLength stays, nothing is reformatted and
// no Change fires, so restoring again gives the same text.
void RestoreUndoText(HCTL hctl, HWND hwnd);
