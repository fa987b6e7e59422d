// Digits. Without a selection the integer part grows only at its right end, right before the
// decimal character, and every other digit position is overwritten in place; when an
// overwrite leaves the caret at the end of the text the entry is complete and AutoTerminate is
// raised. With a selection the digit replaces it, whatever it holds.
#include <cstring>

#include "contracts/display_runtime.h"
#include "control/property_indices.h"
#include "control/redraw.h"
#include "edit/caret_steps.h"
#include "edit/char_steps.h"
#include "edit/edit_record.h"
#include "numtext/format_display_text.h"
#include "numtext/separator_index.h"
#include "win16/kernel.h"
#include "win16/paint.h"

namespace {

void ReplaceSelectionByDigit(HCTL hctl, HWND hwnd, char digit) {
  RealInputData* rec = DerefRecord(hctl);
  // The text is kept, to be put back if the digit is refused.
  char kept[kTextBufferSize];
  std::memcpy(kept, TextBuffer(rec), static_cast<size_t>(TextLength(rec)) + 1);
  const LONG keptStart = rec->SelStart;
  const LONG keptLength = rec->SelLength;
  char digitText[2] = {digit, '\0'};
  const FARPTR digitFar = MapLS(digitText, sizeof digitText);
  const LONG caret = KOREPLACESELTEXT(rec->lpText, rec->SelStart, rec->SelLength, digitFar);
  UnMapLS(digitFar);
  rec = DerefRecord(hctl);
  char* text = TextBuffer(rec);
  const LONG length = TextLength(rec);
  std::memset(text + length, 0, kTextCapacity - static_cast<size_t>(length));
  if (!DigitsShowAsTyped(hctl, text)) {
    rec = DerefRecord(hctl);
    std::strcpy(TextBuffer(rec), kept);
    rec->SelStart = keptStart;
    rec->SelLength = keptLength;
    RefuseDigit(hctl, hwnd);
    return;
  }
  // A text left without a decimal character gets the caret right before the rebuilt one.
  const SHORT separator = SeparatorIndex(hctl, text);
  const SHORT offset =
      separator == length
          ? SHORT{0}
          : static_cast<SHORT>(static_cast<WORD>(separator) - static_cast<WORD>(caret));
  rec->SelStart = caret;
  FormatDisplayText(hctl, hwnd, offset);
  rec = DerefRecord(hctl);
  rec->SelLength = 0;
  Redraw(hwnd, hctl);
}

// Redraws with the fit test's device context when there is one, and releases it.
void RedrawAfterInsertion(HCTL hctl, HWND hwnd, HDC fitDc) {
  if (fitDc == 0) {
    Redraw(hwnd, hctl);
    return;
  }
  GTXTDRAWBUTN(hwnd, hctl, fitDc);
  ReleaseDC(hwnd, fitDc);
}

// The caret stands at the separator index: the digit goes in there and the caret after it.
void InsertDigit(HCTL hctl, HWND hwnd, char digit) {
  RealInputData* rec = DerefRecord(hctl);
  const LONG length = TextLength(rec);
  // A full text takes no more characters.
  if (length >= static_cast<LONG>(kTextCapacity)) {
    RefuseDigit(hctl, hwnd);
    return;
  }
  HDC fitDc = 0;
  if (rec->AutoHScroll == 0) {
    fitDc = GetDC(hwnd);
    if (!DigitFits(hctl, hwnd, fitDc)) {
      RefuseDigit(hctl, hwnd);
      ReleaseDC(hwnd, fitDc);
      return;
    }
    rec = DerefRecord(hctl);
  }
  char* text = TextBuffer(rec);
  const LONG at = rec->SelStart;
  std::memmove(text + at + 1, text + at, static_cast<size_t>(length - at + 1));
  text[at] = digit;
  if (!DigitsShowAsTyped(hctl, text)) {
    // Taken out again: the text is as it was, and the refusal is the fit test's.
    std::memmove(text + at, text + at + 1, static_cast<size_t>(length - at + 1));
    RefuseDigit(hctl, hwnd);
    if (fitDc != 0) ReleaseDC(hwnd, fitDc);
    return;
  }
  rec->SelStart = at + 1;
  ReformatAtCaret(hctl, hwnd);
  RedrawAfterInsertion(hctl, hwnd, fitDc);
}

// Overwrites the character at the caret (appends at the end of the text), then moves the caret
// on to the next digit; after the last integer digit it stays before the decimal character,
// so that the next digit grows the integer part.
void OverwriteDigit(HCTL hctl, HWND hwnd, char digit) {
  RealInputData* rec = DerefRecord(hctl);
  char* text = TextBuffer(rec);
  const LONG length = TextLength(rec);
  const LONG at = rec->SelStart;
  if (at >= length) {
    if (length >= static_cast<LONG>(kTextCapacity)) {
      RefuseDigit(hctl, hwnd);
      return;
    }
    text[at + 1] = '\0';
  }
  const char overwritten = text[at];
  text[at] = digit;
  if (!DigitsShowAsTyped(hctl, text)) {
    text[at] = overwritten;
    RefuseDigit(hctl, hwnd);
    return;
  }
  rec->SelStart = at + 1;
  SkipToDigit(hctl);
  rec = DerefRecord(hctl);
  if (SeparatorIndex(hctl, text) == rec->SelStart - 1) --rec->SelStart;
  ReformatAtCaret(hctl, hwnd);
  Redraw(hwnd, hctl);

  rec = DerefRecord(hctl);
  if (rec->SelStart == TextLength(rec)) VBFireEvent(hctl, kEventAutoTerminate, 0);
}

}  // namespace

void DigitKey(HCTL hctl, HWND hwnd, char digit) {
  const RealInputData* rec = DerefRecord(hctl);
  if (rec->SelLength != 0) {
    ReplaceSelectionByDigit(hctl, hwnd, digit);
    return;
  }
  if (CanTypeDigitAtCaret(hctl) == 0) {
    RefuseDigit(hctl, hwnd);
    return;
  }
  if (rec->SelStart == SeparatorIndex(hctl, TextBuffer(rec))) {
    InsertDigit(hctl, hwnd, digit);
  } else {
    OverwriteDigit(hctl, hwnd, digit);
  }
}
