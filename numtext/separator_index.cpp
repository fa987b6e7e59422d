#include "numtext/separator_index.h"

#include "contracts/realinputdata.h"
#include "numtext/control_record.h"
#include "numtext/locale.h"

SHORT SeparatorIndex(HCTL hctl, LPCSTR text) {
  const RealInputData* record = ControlRecord(hctl);
  const char decimal = ReadDecimalChar();
  char passed[kLocaleStringSize];
  // Needs decimal already read, and fills passed before the search.
  ReadPassedSymbol(record->MoneyFormat, decimal, passed);
  return FindAmountDecimal(text, decimal, passed);
}
