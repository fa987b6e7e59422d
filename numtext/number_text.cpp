#include "numtext/number_text.h"

#include "control/realinputdata.h"

bool IsNegativeText(const char* text) {
  for (size_t i = 0; i < kTextCapacity && text[i] != '\0'; ++i) {
    if (text[i] == '-' || text[i] == '(') return true;
  }
  return false;
}

int StripToDigits(const char* text, char decimal, char* out) {
  int n = 0;
  for (size_t i = 0; i < kTextCapacity && text[i] != '\0'; ++i) {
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
