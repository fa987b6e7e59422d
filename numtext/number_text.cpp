#include "numtext/number_text.h"

#include <cstring>

#include "control/realinputdata.h"
#include "numtext/locale.h"

bool IsNegativeText(const char* text) {
  for (size_t i = 0; i < kTextCapacity && text[i] != '\0'; ++i) {
    if (text[i] == '-' || text[i] == '(') return true;
  }
  return false;
}

namespace {

bool IsDigitOf(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

void PassedOverSymbol(bool money, char decimal, const char* symbol,
                      char (&passed)[kLocaleStringSize]) {
  passed[0] = '\0';
  const size_t length = strnlen(symbol, kLocaleStringSize - 1);
  if (length < 2) return;
  bool holdsDecimal = false;
  bool holdsDigit = false;
  bool holdsOther = false;
  for (size_t i = 0; i < length; ++i) {
    if (decimal != '\0' && symbol[i] == decimal) {
      holdsDecimal = true;
    } else if (IsDigitOf(symbol[i])) {
      holdsDigit = true;
    } else {
      holdsOther = true;
    }
  }
  // A symbol of digits and decimal characters alone could match inside the amount itself; one
  // of decimal characters alone cannot, since an amount holds one at most.
  if (holdsDigit && !holdsOther) return;
  if (holdsDecimal || (money && holdsDigit)) {
    std::memcpy(passed, symbol, length);
    passed[length] = '\0';
  }
}

size_t PassedSymbolAt(const char* text, size_t at, const char* passed) {
  const size_t length = strnlen(passed, kLocaleStringSize - 1);
  if (length == 0 || at + length > kTextCapacity) return 0;
  for (size_t k = 0; k < length; ++k) {
    if (text[at + k] != passed[k]) return 0;
  }
  return length;
}

bool InsidePassedSymbol(const char* text, size_t at, const char* passed) {
  for (size_t i = 0; i <= at && i < kTextCapacity && text[i] != '\0'; ++i) {
    const size_t skip = PassedSymbolAt(text, i, passed);
    if (skip > 0) {
      if (at < i + skip) return true;
      i += skip - 1;
    }
  }
  return false;
}

int KeepDigitsAndDecimals(const char* text, char decimal, const char* passed, char* out) {
  int n = 0;
  for (size_t i = 0; i < kTextCapacity && text[i] != '\0'; ++i) {
    const size_t skip = PassedSymbolAt(text, i, passed);
    if (skip > 0) {
      i += skip - 1;
      continue;
    }
    const char c = text[i];
    if (c == decimal || IsDigitOf(c)) out[n++] = c;
  }
  out[n] = '\0';
  return n;
}

int StripToDigits(const char* text, char decimal, const char* passed, char* out) {
  const int n = KeepDigitsAndDecimals(text, decimal, passed, out);
  for (int i = 0; i < n; ++i) {
    if (out[i] == decimal) out[i] = '.';
  }
  return n;
}
