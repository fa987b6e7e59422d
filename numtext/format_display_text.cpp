#include "numtext/format_display_text.h"

#include <algorithm>
#include <cstdint>

#include "contracts/realinputdata.h"
#include "numtext/caret_placement.h"
#include "numtext/control_record.h"
#include "numtext/decimal_char_index.h"
#include "numtext/locale.h"
#include "numtext/number_text.h"
#include "numtext/scratch_texts.h"

void StripDisplayText(HCTL hctl) {
  RealInputData* record = ControlRecord(hctl);
  if (record->Created == 0) return;
  char* text = ControlText(*record);
  if (text == nullptr) return;
  const char decimal = ReadDecimalChar();
  char passed[kLocaleStringSize];
  ReadPassedSymbol(record->MoneyFormat, decimal, passed);
  // A negative text spends at least one of its 1024 characters on its sign mark, so the "-"
  // and the digits behind it still fit the scratch text.
  int n = 0;
  if (IsNegativeText(text)) WorkText[n++] = '-';
  const int end = n + KeepDigitsAndDecimals(text, decimal, passed, WorkText + n);
  std::copy_n(WorkText, end + 1, text);
}

void FormatDisplayText(HCTL hctl, HWND /*hwnd*/, SHORT separatorOffset) {
  RealInputData* record = ControlRecord(hctl);
  // The scratch texts are not cleared first: every step of the pass writes its text with its
  // NUL and reads no further than that NUL, so nothing an earlier operation left in them can
  // show in the result.
  if (record->Created == 0) return;
  // Between WM_DESTROY and the record's release the control has no text left to format.
  char* text = ControlText(*record);
  if (text == nullptr) return;

  const DisplayFormat format =
      ReadDisplayFormat(record->MoneyFormat, record->DecimalPlaces, record->Separator);
  const int length = FormatNumberText(text, format, WorkText, OutText);
  std::copy_n(OutText, length + 1, text);

  // The caret is placed by the locale this pass read: neither the profile reads nor the record
  // look-up run host code, so nothing can have changed it since, and the record stays put.
  // A symbol of fewer than two characters is never passed over whole.
  char passed[kLocaleStringSize] = "";
  if (format.symbol[0] != '\0' && format.symbol[1] != '\0') {
    PassedOverSymbol(format.money, format.decimal, format.symbol, passed);
  }
  const SHORT separatorIndex = FindAmountDecimal(text, format.decimal, passed);
  LONG caret = CaretFromSeparator(separatorIndex, separatorOffset, length);
  // A caret that the distance would put inside a symbol of several characters goes before the
  // symbol, as it goes before a one-character symbol when the distance runs out at the front.
  if (passed[0] != '\0') {
    while (caret > 0 && InsidePassedSymbol(text, static_cast<size_t>(caret), passed) &&
           PassedSymbolAt(text, static_cast<size_t>(caret), passed) == 0) {
      --caret;
    }
  }
  record->SelStart = caret;
  // The selection's other end stays where it was, unless the new text is too short to hold
  // it: the editing keys and the drawing index the text with both ends.
  const int64_t anchor = static_cast<int64_t>(caret) + record->SelLength;
  if (anchor > length) record->SelLength = length - caret;
  if (anchor < 0) record->SelLength = -caret;
}
