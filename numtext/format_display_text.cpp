#include "numtext/format_display_text.h"

#include <algorithm>

#include "control/realinputdata.h"
#include "numtext/caret_placement.h"
#include "numtext/control_record.h"
#include "numtext/scratch_texts.h"
#include "numtext/separator_index.h"

void FormatDisplayText(HCTL hctl, HWND /*hwnd*/, SHORT separatorOffset) {
  RealInputData* record = ControlRecord(hctl);
  std::fill_n(WorkText, kTextBufferSize, '\0');
  std::fill_n(OutText, kTextBufferSize, '\0');
  if (record->Created == 0) return;
  // Between WM_DESTROY and the record's release the control has no text left to format.
  char* text = ControlText(*record);
  if (text == nullptr) return;

  const DisplayFormat format =
      ReadDisplayFormat(record->MoneyFormat, record->DecimalPlaces, record->Separator);
  const int length = FormatNumberText(text, format, WorkText, OutText);
  std::copy_n(OutText, length + 1, text);

  // Neither the profile reads nor the record look-up run host code, so the record stays put.
  const SHORT separatorIndex = SeparatorIndex(hctl, text);
  record->SelStart = CaretFromSeparator(separatorIndex, separatorOffset, length);
}
