#include "edit/sign_text.h"

#include <cstring>

#include "control/realinputdata.h"
#include "edit/caret_steps.h"
#include "numtext/number_text.h"

namespace {

// The digits and decimal characters of text into work, then back into text.
void KeepDigitsAndDecimal(char* text, char decimal, const char* symbol, char* work) {
  size_t n = 0;
  for (size_t i = 0; i < kTextCapacity && text[i] != '\0'; ++i) {
    const size_t skip = PassedSymbolAt(text, i, symbol);
    if (skip > 0) {
      i += skip - 1;
      continue;
    }
    if (IsDigitChar(text[i]) || text[i] == decimal) work[n++] = text[i];
  }
  work[n] = '\0';
  std::memcpy(text, work, n + 1);
}

}  // namespace

bool ToggleSign(char* text, char decimal, const char* symbol, char* work) {
  if (IsNegativeText(text)) {
    KeepDigitsAndDecimal(text, decimal, symbol, work);
    return true;
  }
  const size_t length = strnlen(text, kTextCapacity);
  if (length >= kTextCapacity) return false;
  work[0] = '-';
  std::memcpy(work + 1, text, length);
  work[length + 1] = '\0';
  std::memcpy(text, work, length + 2);
  return true;
}

void RemoveSign(char* text, char decimal, const char* symbol, char* work) {
  if (IsNegativeText(text)) KeepDigitsAndDecimal(text, decimal, symbol, work);
}
