// Where the decimal character stands in a text: the point from which the caret bookkeeping
// measures.
#pragma once

#include "win16/types.h"

// The index of the first decimal character in text, or its length when it holds none.
SHORT FindDecimalChar(const char* text, char decimal);
