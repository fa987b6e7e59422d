// ValueReal: the value is written as a new text, the only store of the number. The text is the
// six-decimal print of the value, which the formatter then brings into the display form.
#include <bit>
#include <cmath>
#include <cstring>

#include "contracts/display_runtime.h"
#include "control/fire_change.h"
#include "control/record_access.h"
#include "numtext/decimal_printer.h"
#include "numtext/format_display_text.h"
#include "numtext/locale.h"
#include "numtext/scratch_texts.h"
#include "props/repaint.h"
#include "props/set_handlers.h"
#include "win16/user.h"

namespace {

constexpr int kValueRealDecimals = 6;

// The limits themselves are allowed. A NaN lies within no limits and would print as zero, a
// number the program never assigned, so it is refused too.
bool WithinLimits(float v, const RealInputData* rec) {
  if (std::isnan(v)) return false;
  return !(v > rec->MaxReal) && !(v < rec->MinReal);
}

// The value printed with six decimals into WorkText, with the locale's decimal character.
void PrintValueText(float v, char decimal) {
  PrintFixed(static_cast<double>(v), kValueRealDecimals, WorkText);
  for (char* p = WorkText; *p != '\0'; ++p) {
    if (*p == '.') *p = decimal;
  }
}

}  // namespace

LONG OnSetValueReal(HCTL hctl, HWND hwnd, LONG value) {
  const char decimal = ReadDecimalChar();
  const float v = std::bit_cast<float>(value);
  RealInputData* rec = DerefRecord(hctl);
  if (!WithinLimits(v, rec)) return kErrInvalidPropertyValue;
  if (rec->hTextBlock == 0) return 0;

  char saved[kTextBufferSize];
  char* text = TextBuffer(rec);
  std::strcpy(saved, text);
  KOCLEARTEXT(rec->lpText, kTextCapacity);
  PrintValueText(v, decimal);
  const size_t length = strnlen(WorkText, kTextCapacity);
  std::memcpy(text, WorkText, length);
  text[length] = '\0';
  if (std::strcmp(text, saved) == 0) return 0;

  FormatDisplayText(hctl, hwnd, 0);
  rec = DerefRecord(hctl);
  rec->SelLength = 0;
  Repaint(hwnd);
  if (IsWindow(hwnd)) TXTUPDATETEXTPOSITION(hwnd, hctl);
  FireChange(hctl);
  return 0;
}
