// The parser: the control's value, read from its display text.
#pragma once

#include "contracts/host_api.h"
#include "numtext/display_number.h"
#include "win16/types.h"

// The single-precision value of text for the control: ReadDisplayNumber in the current locale,
// working in ParseText, brought to a single that lies beyond the control's MaxReal or MinReal
// exactly when the text does. Obtains the control's record from the host first, for the limits
// and reads sDecimal and sCurrency afresh.
float ParseDisplayText(HCTL hctl, LPCSTR text);
