// The limit of a typed amount: a text whose display form would show other digits than the ones
// typed, because the number no longer passes through a double unchanged, is not let in.
#include "edit/char_steps.h"
#include "edit/edit_record.h"
#include "numtext/typed_digits.h"

bool DigitsShowAsTyped(HCTL hctl, const char* text) {
  // Most texts are far too short to lose a digit, and cost no locale read.
  if (!MayLoseTypedDigits(text)) return true;
  const RealInputData* rec = DerefRecord(hctl);
  return ShowsTypedDigits(text,
                          ReadDisplayFormat(rec->MoneyFormat, rec->DecimalPlaces, rec->Separator));
}
