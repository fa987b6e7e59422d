// The separator index of a control's text, in the control's locale.
#pragma once

#include "contracts/host_api.h"
#include "numtext/decimal_char_index.h"
#include "win16/types.h"

// The index of the amount's decimal character in text, or its length when it holds none
// (FindAmountDecimal): a currency symbol holding the decimal character is passed over, so that
// the caret is measured from the amount's decimal character and never from the symbol's.
// Obtains the control's record from the host first, as every operation on a control does, then
// reads sDecimal and sCurrency afresh.
SHORT SeparatorIndex(HCTL hctl, LPCSTR text);
