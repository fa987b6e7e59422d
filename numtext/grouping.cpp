#include "numtext/grouping.h"

#include "numtext/decimal_char_index.h"
#include "numtext/text_writer.h"

int GroupThousands(const char* digits, char thousands, char decimal, char* out) {
  TextWriter writer(out);
  const int integerDigits = FindDecimalChar(digits, decimal);
  int i = 0;
  if (thousands != '\0') {
    // Digits left before the next thousands character: the first group may be short.
    int left = integerDigits % 3 == 0 ? 3 : integerDigits % 3;
    for (; i < integerDigits; ++i, --left) {
      if (left == 0) {
        writer.Put(thousands);
        left = 3;
      }
      writer.Put(digits[i]);
    }
  }
  for (; digits[i] != '\0'; ++i) writer.Put(digits[i]);
  return writer.Finish();
}
