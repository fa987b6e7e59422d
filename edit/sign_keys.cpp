// The minus and plus keys. The caret's distance from the decimal character is taken before the
// sign changes, so that the caret stays on the same digit whatever the negative form adds or
// takes away in front of it.
#include "control/redraw.h"
#include "edit/char_steps.h"
#include "edit/edit_record.h"
#include "edit/sign_text.h"
#include "numtext/format_display_text.h"
#include "numtext/locale.h"
#include "numtext/scratch_texts.h"

void SignKey(HCTL hctl, HWND hwnd, SignKeyKind kind) {
  RealInputData* rec = DerefRecord(hctl);
  const SHORT offset = CaretSeparatorOffset(hctl, rec);
  const char decimal = ReadDecimalChar();
  char symbol[kLocaleStringSize];
  ReadPassedSymbol(rec->MoneyFormat, decimal, symbol);
  char* text = TextBuffer(rec);
  if (kind == SignKeyKind::kToggle) {
    // A full text has no room for the sign: refused like a digit that does not fit.
    if (!ToggleSign(text, decimal, symbol, WorkText)) {
      RefuseDigit(hctl, hwnd);
      return;
    }
  } else {
    RemoveSign(text, decimal, symbol, WorkText);
  }
  FormatDisplayText(hctl, hwnd, offset);
  Redraw(hwnd, hctl);
}
