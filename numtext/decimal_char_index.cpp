/*
 * Both scans end at the decimal character, the NUL or kTextCapacity, so without a decimal
 * character they return the length.
 */
#include "numtext/decimal_char_index.h"

#include "contracts/realinputdata.h"
#include "numtext/number_text.h"

SHORT FindDecimalChar(const char* text, char decimal) {
  SHORT i = 0;
  while (static_cast<size_t>(i) < kTextCapacity && text[i] != '\0' && text[i] != decimal) ++i;
  return i;
}

SHORT FindAmountDecimal(const char* text, char decimal, const char* passed) {
  // With no symbol to pass over, the first decimal character is the amount's.
  if (passed[0] == '\0') return FindDecimalChar(text, decimal);
  size_t i = 0;
  while (i < kTextCapacity && text[i] != '\0') {
    const size_t skip = PassedSymbolAt(text, i, passed);
    if (skip > 0) {
      // Skipped whole, so its own point cannot match: with "Fr." passed, "Fr.12.50" gives 5, not
      // 2.
      i += skip;
      continue;
    }
    if (text[i] == decimal) break;
    ++i;
  }
  return static_cast<SHORT>(i);
}
