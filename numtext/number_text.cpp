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

// The symbol's length when it holds the decimal character and has two or three characters.
size_t DecimalSymbolLength(char decimal, const char* symbol) {
  const size_t length = strnlen(symbol, kLocaleStringSize - 1);
  if (length < 2 || decimal == '\0') return 0;
  return std::memchr(symbol, decimal, length) != nullptr ? length : 0;
}

}  // namespace

size_t DecimalSymbolAt(const char* text, size_t at, char decimal, const char* symbol) {
  const size_t length = DecimalSymbolLength(decimal, symbol);
  if (length == 0 || at + length > kTextCapacity) return 0;
  for (size_t k = 0; k < length; ++k) {
    if (text[at + k] != symbol[k]) return 0;
  }
  return length;
}

bool InsideDecimalSymbol(const char* text, size_t at, char decimal, const char* symbol) {
  for (size_t i = 0; i <= at && i < kTextCapacity && text[i] != '\0'; ++i) {
    const size_t skip = DecimalSymbolAt(text, i, decimal, symbol);
    if (skip > 0) {
      if (at < i + skip) return true;
      i += skip - 1;
    }
  }
  return false;
}

int StripToDigits(const char* text, char decimal, const char* symbol, char* out) {
  int n = 0;
  for (size_t i = 0; i < kTextCapacity && text[i] != '\0'; ++i) {
    const size_t skip = DecimalSymbolAt(text, i, decimal, symbol);
    if (skip > 0) {
      i += skip - 1;
      continue;
    }
    const char c = text[i];
    if (c == decimal) {
      out[n++] = '.';
    } else if (c >= '0' && c <= '9') {
      out[n++] = c;
    }
  }
  out[n] = '\0';
  return n;
}
