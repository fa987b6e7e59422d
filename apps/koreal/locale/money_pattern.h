// How an ICU currency pattern lays out money amounts, in the terms of the [intl] keys iCurrency
// (where the symbol stands for positive amounts) and iNegCurr (the negative layout).
#pragma once

#include <unicode/unistr.h>

namespace koreal {

// Whether ICU writes a space between the currency symbol and digits that touch it in the
// pattern ("¤#" or "#¤"): when the symbol leads the digits, and when it trails them. ICU decides
// this from the symbol's edge character ("CHF1" becomes "CHF 1", "$1" stays).
struct SymbolSpacing {
  bool whenLeading = false;
  bool whenTrailing = false;
};

struct MoneyLayout {
  int currency = 0;          // iCurrency: 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
  int negativeCurrency = 0;  // iNegCurr, one of the layouts 0 to 9 the control shows
};

// The layout of `pattern`, such as "¤#,##0.00" or "#,##0.00 ¤;(#,##0.00 ¤)". A pattern without a
// negative part writes negative amounts with a minus in front of the positive form. False when
// a part lacks the currency symbol or the number, or the negative part has no sign.
bool MoneyLayoutOf(const icu::UnicodeString& pattern, SymbolSpacing spacing, MoneyLayout* out);

}  // namespace koreal
