#include "edit/sign_text.h"

#include <cstring>

#include "contracts/realinputdata.h"
#include "numtext/number_text.h"

namespace {

// The digits and decimal characters of text into work, then back into text.
void KeepDigitsAndDecimal(char* text, char decimal, const char* symbol, char* work) {
  const int n = KeepDigitsAndDecimals(text, decimal, symbol, work);
  std::memcpy(text, work, static_cast<size_t>(n) + 1);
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
  // The two extra bytes are the sign and the NUL: "12" copies four bytes.
  std::memcpy(text, work, length + 2);
  return true;
}

void RemoveSign(char* text, char decimal, const char* symbol, char* work) {
  if (IsNegativeText(text)) KeepDigitsAndDecimal(text, decimal, symbol, work);
}
