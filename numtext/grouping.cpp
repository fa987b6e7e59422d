#include "numtext/grouping.h"

#include "numtext/decimal_char_index.h"
#include "numtext/text_writer.h"

int GroupThousands(const char* digits, char thousands, char decimal, char* out) {
  TextWriter writer(out);
  const int integerDigits = FindDecimalChar(digits, decimal);
  const int lead = integerDigits % 3;  // digits of the first, possibly short, group
  for (int i = 0; digits[i] != '\0'; ++i) {
    if (thousands != '\0' && i > 0 && i < integerDigits && (i - lead) % 3 == 0) {
      writer.Put(thousands);
    }
    writer.Put(digits[i]);
  }
  return writer.length();
}
