// Names of the messages that a trace line shows, and the trace line itself.
#pragma once

#include <string>

#include "win16/types.h"

namespace koreal {

// "WM_KEYDOWN", "VBM_SETPROPERTY", or the number in hex for one without a name here.
std::string MessageName(UINT msg);

}  // namespace koreal
