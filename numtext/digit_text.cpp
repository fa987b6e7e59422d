#include "numtext/digit_text.h"

#include "numtext/decimal_reader.h"
#include "numtext/short_decimal.h"

static_assert(kPrintedNumberCapacity >= kShortDecimalCapacity);

int PrintDigitText(const char* stripped, int decimals, char decimal, char* out) {
  const int length = RoundShortDecimal(stripped, PrintedDecimals(decimals), decimal, out);
  return length >= 0 ? length : PrintDigitTextExact(stripped, decimals, decimal, out);
}

int PrintDigitTextExact(const char* stripped, int decimals, char decimal, char* out) {
  // The stripped text holds no sign, so neither does the number; an infinity prints as the
  // largest double.
  PrintFixed(ReadDecimalNumber(stripped), decimals, out);
  char* to = out;
  for (const char* from = out; *from != '\0'; ++from) {
    if (*from != '.') {
      *to++ = *from;
    } else if (decimal != '\0') {
      *to++ = decimal;
    } else {
      break;
    }
  }
  *to = '\0';
  return static_cast<int>(to - out);
}
