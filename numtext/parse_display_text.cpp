#include "numtext/parse_display_text.h"

#include "numtext/control_record.h"
#include "numtext/locale.h"
#include "numtext/scratch_texts.h"
#include "numtext/single_range.h"

float ParseDisplayText(HCTL hctl, LPCSTR text) {
  const RealInputData* record = ControlRecord(hctl);
  const float maxReal = record->MaxReal;
  const float minReal = record->MinReal;
  // A text is read past its currency symbol as the formatter reads it in the control's style.
  const char decimal = ReadDecimalChar();
  char passed[kLocaleStringSize];
  ReadPassedSymbol(record->MoneyFormat, decimal, passed);
  const double value = ReadDisplayNumber(text, decimal, passed, ParseText);
  return SingleWithinLimits(value, maxReal, minReal);
}
