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

// The length of the whole symbol when it stands at text[at], within the text's 1024
// characters; else 0.
size_t SymbolAt(const char* text, size_t at, const char* symbol, size_t symbolLength) {
  if (at + symbolLength > kTextCapacity) return 0;
  for (size_t k = 0; k < symbolLength; ++k) {
    if (text[at + k] != symbol[k]) return 0;
  }
  return symbolLength;
}

}  // namespace

int StripToDigits(const char* text, char decimal, const char* symbol, char* out) {
  const size_t symbolLength = strnlen(symbol, kLocaleStringSize - 1);
  const size_t skippedLength = symbolLength > 1 ? symbolLength : 0;
  int n = 0;
  for (size_t i = 0; i < kTextCapacity && text[i] != '\0'; ++i) {
    const size_t skip = skippedLength > 0 ? SymbolAt(text, i, symbol, skippedLength) : 0;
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
