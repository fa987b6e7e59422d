#include "numtext/typed_digits.h"

#include <cstring>

#include "numtext/digit_text.h"
#include "numtext/number_text.h"

namespace {

// Fifteen significant decimal digits pass through a double and back unchanged.
constexpr int kDigitsADoubleKeeps = 15;

constexpr int kTextLimit = 1024;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Adds one to the digits out[0..end), skipping the point; true when it carries out of the first.
bool CarryInto(char* out, int end) {
  for (int i = end - 1; i >= 0; --i) {
    if (out[i] == '.') continue;
    if (out[i] != '9') {
      ++out[i];
      return false;
    }
    out[i] = '0';
  }
  return true;
}

}  // namespace

int RoundTypedDigits(const char* stripped, int decimals, char* out) {
  const char* p = stripped;
  while (*p == '0') ++p;
  int n = 0;
  while (IsDigit(*p)) out[n++] = *p++;
  if (n == 0) out[n++] = '0';
  const char* fraction = *p == '.' ? p + 1 : p;
  if (decimals > 0) out[n++] = '.';
  bool inFraction = true;
  for (int i = 0; i < decimals; ++i) {
    inFraction = inFraction && IsDigit(fraction[i]);
    out[n++] = inFraction ? fraction[i] : '0';
  }
  // The first digit past the last place shown decides the rounding.
  const size_t fractionDigits = std::strspn(fraction, "0123456789");
  if (fractionDigits > static_cast<size_t>(decimals) && fraction[decimals] >= '5' &&
      CarryInto(out, n)) {
    std::memmove(out + 1, out, static_cast<size_t>(n));
    out[0] = '1';
    ++n;
  }
  out[n] = '\0';
  return n;
}

bool MayLoseTypedDigits(const char* text) {
  int digits = 0;
  for (int i = 0; i < kTextLimit && text[i] != '\0'; ++i) {
    if (IsDigit(text[i]) && ++digits > kDigitsADoubleKeeps) return true;
  }
  return false;
}

bool ShowsTypedDigits(const char* text, const DisplayFormat& format) {
  if (!MayLoseTypedDigits(text)) return true;
  char passed[kLocaleStringSize];
  PassedOverSymbol(format.money, format.decimal, format.symbol, passed);
  char stripped[kTextLimit + 1];
  StripToDigits(text, format.decimal, passed, stripped);
  char shown[kPrintedNumberCapacity + 1];
  PrintDigitText(stripped, format.decimals, '.', shown);
  char typed[kTypedDigitsCapacity];
  RoundTypedDigits(stripped, PrintedDecimals(format.decimals), typed);
  return std::strcmp(shown, typed) == 0;
}
