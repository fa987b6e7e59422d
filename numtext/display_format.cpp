#include "numtext/display_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "control/realinputdata.h"
#include "numtext/decimal_printer.h"
#include "numtext/display_number.h"
#include "numtext/grouping.h"
#include "numtext/money_layout.h"
#include "numtext/number_text.h"

namespace {

// The printed number as its digit text, in place: the sign dropped (the text's own sign marks
// decide the sign) and the point written as the decimal character. A NUL decimal character (an
// empty sDecimal) ends the digit text at the point, so such a locale shows no decimals.
void ToDigitText(char* printed, char decimal) {
  char* to = printed;
  for (const char* from = printed; *from != '\0'; ++from) {
    if (*from == '-') continue;
    *to++ = *from == '.' ? decimal : *from;
  }
  *to = '\0';
}

}  // namespace

int FormatNumberText(const char* text, const DisplayFormat& format, char* work, char* out) {
  const bool negative = IsNegativeText(text);
  char passed[kLocaleStringSize];
  PassedOverSymbol(format.money, format.decimal, format.symbol, passed);
  double value = ReadDisplayNumber(text, format.decimal, passed, work);
  // A number beyond the range of a double shows as the largest one, which reads above any limit.
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
  PrintFixed(value, format.decimals, work);
  ToDigitText(work, format.decimal);

  if (format.group) {
    GroupThousands(work, format.thousands, format.decimal, out);
    std::copy_n(out, kTextBufferSize, work);
  }
  if (format.money) {
    return ComposeMoneyText(work, negative, format.symbol, format.spaced, format.negCurr, out);
  }
  return ComposeDecimalText(work, negative, out);
}

DisplayFormat ReadDisplayFormat(SHORT moneyFormat, SHORT decimalPlaces, SHORT separator) {
  DisplayFormat format{};
  format.thousands = ReadThousandsChar();
  format.decimal = ReadDecimalChar();
  format.money = moneyFormat != 0;
  format.group = separator != 0;
  // Read in decimal style too: a text shown in money style keeps its symbol until the style
  // change has formatted it, and the symbol is no part of its number.
  ReadCurrencySymbol(format.symbol);
  if (format.money) {
    format.spaced = ReadCurrencyFormat() > 1;
    format.negCurr = ReadNegativeCurrencyFormat();
    format.decimals = decimalPlaces >= 0 ? decimalPlaces : ReadCurrencyDigits();
  } else {
    format.decimals = decimalPlaces >= 0 ? decimalPlaces : ReadDecimalDigits();
  }
  return format;
}
