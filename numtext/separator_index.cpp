#include "numtext/separator_index.h"

#include "numtext/control_record.h"
#include "numtext/locale.h"

SHORT SeparatorIndex(HCTL hctl, LPCSTR text) {
  ControlRecord(hctl);
  return FindDecimalChar(text, ReadDecimalChar());
}
