// The InvalidSetText event: a text with characters that no number may hold is offered to the
// program, which may correct it through InvalidText or refuse it through Cancel.
#pragma once

#include "contracts/host_api.h"

// Fires the event for offered and writes the text as the program left it, cut to 1024
// characters, into replacement (a buffer of 1025 bytes). Returns the Cancel flag.
SHORT FireInvalidSetText(HCTL hctl, const char* offered, char* replacement);
