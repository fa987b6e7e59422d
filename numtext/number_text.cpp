#include "numtext/number_text.h"

#include <cstring>

#include "contracts/realinputdata.h"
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

// The length of a symbol of up to three characters: a loop the compiler keeps inline.
size_t SymbolLength(const char* symbol) {
  size_t n = 0;
  while (n < kLocaleStringSize - 1 && symbol[n] != '\0') ++n;
  return n;
}

}  // namespace

void PassedOverSymbol(bool money, char decimal, const char* symbol,
                      char (&passed)[kLocaleStringSize]) {
  passed[0] = '\0';
  const size_t length = SymbolLength(symbol);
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

namespace {

// Whether the length characters of passed stand at text[at], within the text's 1024 characters.
bool SymbolStandsAt(const char* text, size_t at, const char* passed, size_t length) {
  if (at + length > kTextCapacity) return false;
  for (size_t k = 0; k < length; ++k) {
    if (text[at + k] != passed[k]) return false;
  }
  return true;
}

// KeepDigitsAndDecimals, each decimal character written as point.
int KeepNumber(const char* text, char decimal, const char* passed, char point, char* out) {
  const size_t symbolLength = SymbolLength(passed);
  int n = 0;
  for (size_t i = 0; i < kTextCapacity && text[i] != '\0'; ++i) {
    const char c = text[i];
    if (symbolLength > 0 && c == passed[0] && SymbolStandsAt(text, i, passed, symbolLength)) {
      i += symbolLength - 1;
    } else if (c == decimal) {  // first: a decimal character may be a digit
      out[n++] = point;
    } else if (IsDigitOf(c)) {
      out[n++] = c;
    }
  }
  out[n] = '\0';
  return n;
}

}  // namespace

size_t PassedSymbolAt(const char* text, size_t at, const char* passed) {
  const size_t length = SymbolLength(passed);
  return length > 0 && SymbolStandsAt(text, at, passed, length) ? length : 0;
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
  return KeepNumber(text, decimal, passed, decimal, out);
}

int StripToDigits(const char* text, char decimal, const char* passed, char* out) {
  return KeepNumber(text, decimal, passed, '.', out);
}
