#include "numtext/parse_display_text.h"

#include "numtext/control_record.h"
#include "numtext/locale.h"
#include "numtext/scratch_texts.h"
#include "numtext/single_range.h"

float ParseDisplayText(HCTL hctl, LPCSTR text) {
  const RealInputData* record = ControlRecord(hctl);
  const float maxReal = record->MaxReal;
  const float minReal = record->MinReal;
  // A text is read without its currency symbol, as the formatter reads it.
  char symbol[kLocaleStringSize];
  ReadCurrencySymbol(symbol);
  const double value = ReadDisplayNumber(text, ReadDecimalChar(), symbol, ParseText);
  return SingleWithinLimits(value, maxReal, minReal);
}
