#include "numtext/separator_index.h"

#include "numtext/control_record.h"
#include "numtext/locale.h"

SHORT SeparatorIndex(HCTL hctl, LPCSTR text) {
  ControlRecord(hctl);
  char symbol[kLocaleStringSize];
  ReadCurrencySymbol(symbol);
  return FindAmountDecimal(text, ReadDecimalChar(), symbol);
}
