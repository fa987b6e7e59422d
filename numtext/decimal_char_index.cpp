#include "numtext/decimal_char_index.h"

#include "control/realinputdata.h"

SHORT FindDecimalChar(const char* text, char decimal) {
  SHORT i = 0;
  while (static_cast<size_t>(i) < kTextCapacity && text[i] != '\0' && text[i] != decimal) ++i;
  return i;
}
