/*
 * Places the caret by a wrapping 16-bit subtraction: 32767 minus -1 gives -32768, which clamps to
 * 0.
 */
#include "numtext/caret_placement.h"

LONG CaretFromSeparator(SHORT separatorIndex, SHORT separatorOffset, LONG length) {
  const auto difference =
      static_cast<SHORT>(static_cast<WORD>(separatorIndex) - static_cast<WORD>(separatorOffset));
  LONG caret = difference;
  if (caret > length) caret = length;
  if (caret < 0) caret = 0;
  return caret;
}
