// The decimal character typed. It never changes the text: in Decimal entry style it takes the
// caret into the decimals, right behind the decimal character (or to the end of a text without
// one); in Money entry style it is ignored.
#include "control/redraw.h"
#include "edit/char_steps.h"
#include "edit/edit_record.h"
#include "numtext/separator_index.h"

namespace {

constexpr SHORT kDecimalEntry = 0;

}  // namespace

void DecimalKey(HCTL hctl, HWND hwnd) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->EntryStyle != kDecimalEntry) return;
  const LONG length = TextLength(rec);
  const LONG behind = SeparatorIndex(hctl, TextBuffer(rec)) + 1;
  rec->SelStart = behind < length ? behind : length;
  rec->SelLength = 0;
  Redraw(hwnd, hctl);
}
