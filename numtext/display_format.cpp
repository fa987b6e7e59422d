#include "numtext/display_format.h"

#include "numtext/digit_text.h"
#include "numtext/grouping.h"
#include "numtext/money_layout.h"
#include "numtext/number_text.h"

namespace {

using DigitTextPrinter = int (*)(const char* stripped, int decimals, char decimal, char* out);

// The text stripped to its number into work, its digit text printed by print, grouped into work
// when asked (the stripped copy is spent by then) and laid out into out.
int FormatWith(const char* text, const DisplayFormat& format, char* work, char* out,
               DigitTextPrinter print) {
  const bool negative = IsNegativeText(text);
  char passed[kLocaleStringSize];
  PassedOverSymbol(format.money, format.decimal, format.symbol, passed);
  StripToDigits(text, format.decimal, passed, work);
  char digits[kPrintedNumberCapacity + 1];
  print(work, format.decimals, format.decimal, digits);

  const char* number = digits;
  if (format.group) {
    GroupThousands(digits, format.thousands, format.decimal, work);
    number = work;
  }
  if (format.money) {
    return ComposeMoneyText(number, negative, format.symbol, format.spaced, format.negCurr, out);
  }
  return ComposeDecimalText(number, negative, out);
}

}  // namespace

int FormatNumberText(const char* text, const DisplayFormat& format, char* work, char* out) {
  return FormatWith(text, format, work, out, PrintDigitText);
}

int FormatNumberTextExact(const char* text, const DisplayFormat& format, char* work, char* out) {
  return FormatWith(text, format, work, out, PrintDigitTextExact);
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
