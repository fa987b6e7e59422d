/*
 * Joins the sCurrency read to PassedOverSymbol; any nonzero moneyFormat, even negative, means
 * money style.
 */
#include "numtext/locale.h"

#include "numtext/number_text.h"

void ReadPassedSymbol(SHORT moneyFormat, char decimal, char (&passed)[kLocaleStringSize]) {
  char symbol[kLocaleStringSize];
  ReadCurrencySymbol(symbol);
  PassedOverSymbol(moneyFormat != 0, decimal, symbol, passed);
}
