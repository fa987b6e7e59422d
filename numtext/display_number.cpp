/*
 * Reads a display text's amount, taking the sign from the original text because the stripped copy
 * in scratch holds none.
 */
#include "numtext/display_number.h"

#include "numtext/decimal_reader.h"
#include "numtext/number_text.h"

double ReadDisplayNumber(const char* text, char decimal, const char* passed, char* scratch) {
  const bool negative = IsNegativeText(text);
  StripToDigits(text, decimal, passed, scratch);
  const double magnitude = ReadDecimalNumber(scratch);
  return negative ? -magnitude : magnitude;
}
