// Where the caret goes after a reformat: at the same distance from the decimal character as
// before.
#pragma once

#include "win16/types.h"

// separatorIndex minus separatorOffset, taken in 16 bits as the control has always computed it
// and widened with its sign, then kept within 0 and the text's length.
inline LONG CaretFromSeparator(SHORT separatorIndex, SHORT separatorOffset, LONG length) {
  const auto difference =
      static_cast<SHORT>(static_cast<WORD>(separatorIndex) - static_cast<WORD>(separatorOffset));
  LONG caret = difference;
  if (caret > length) caret = length;
  if (caret < 0) caret = 0;
  return caret;
}
