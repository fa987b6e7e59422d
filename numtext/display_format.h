// The canonical display form of a text: the number it holds, rounded and laid out by the
// locale and the control's formatting settings.
#pragma once

#include "numtext/locale.h"
#include "win16/types.h"

// Everything a display text's shape depends on, as read for one formatting pass.
struct DisplayFormat {
  char decimal;                    // the decimal character
  char thousands;                  // the thousands character
  bool money;                      // money style, else decimal style
  int decimals;                    // decimals asked for; PrintedDecimals tells how many are printed
  bool group;                      // group the integer digits by thousands
  char symbol[kLocaleStringSize];  // the currency symbol: shown in money style; read past as
                                   // PassedOverSymbol says for the style
  bool spaced;                     // a space between symbol and number (money style)
  INT negCurr;                     // the money layout (money style)
};

// Rebuilds text in its display form: the number it holds (its digits, decimal characters and
// sign marks) rounded to the decimals and laid out by format. work and out are scratch texts of
// the control's size; the result is in out. Returns its length.
int FormatNumberText(const char* text, const DisplayFormat& format, char* work, char* out);

// FormatNumberText with the digit text always printed through the double (PrintDigitTextExact),
// never on the text's own digits: the exact path that the formatter is held to.
int FormatNumberTextExact(const char* text, const DisplayFormat& format, char* work, char* out);

// The display text's settings for a control: its MoneyFormat, DecimalPlaces and Separator with
// the locale's keys that they call for, and the currency symbol in either style, read afresh.
DisplayFormat ReadDisplayFormat(SHORT moneyFormat, SHORT decimalPlaces, SHORT separator);
