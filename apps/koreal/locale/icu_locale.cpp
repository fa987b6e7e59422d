#include "locale/icu_locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>
#include <unicode/region.h>
#include <unicode/ucurr.h>
#include <unicode/uniset.h>

#include <memory>

#include "locale/ansi_text.h"
#include "locale/money_pattern.h"

namespace koreal {
namespace {

// A profile read through a 4-byte buffer delivers at most this much of a string key.
constexpr size_t kProfileStringMax = 3;

std::string Cut(std::string text) {
  if (text.size() > kProfileStringMax) text.resize(kProfileStringMax);
  return text;
}

std::string Utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

// The locale a language tag names; a tag must have a language.
bool ParseName(const std::string& name, icu::Locale* out, std::string* error) {
  std::string tag = name;
  for (char& c : tag) {
    if (c == '_') c = '-';
  }
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(tag, status);
  if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0') {
    *error = "it is not a language tag such as fr-FR";
    return false;
  }
  *out = locale;
  return true;
}

bool KnowsRegion(const icu::Locale& locale, std::string* error) {
  if (*locale.getCountry() == '\0') return true;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Region* region = icu::Region::getInstance(locale.getCountry(), status);
  if (U_SUCCESS(status) && region != nullptr && region->getType() != URGN_UNKNOWN) return true;
  *error = std::string("ICU knows no region ") + locale.getCountry();
  return false;
}

// ICU falls back to its root or to the process's default locale for a language it has no data
// for; the data it used must be of the language asked for.
bool HasLanguageData(const icu::Locale& asked, const icu::NumberFormat& format,
                     std::string* error) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale canonical = asked;
  canonical.canonicalize(status);
  icu::Locale used = format.getLocale(ULOC_VALID_LOCALE, status);
  if (U_SUCCESS(status) && std::string(used.getLanguage()) == canonical.getLanguage()) return true;
  *error = std::string("ICU has no locale data for the language ") + asked.getLanguage();
  return false;
}

// The ISO code of the locale's currency; a language alone stands for the country it is most
// spoken in, as ICU's likely subtags say.
bool CurrencyCode(const icu::Locale& locale, char16_t (&code)[4], std::string* error) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale full = locale;
  full.addLikelySubtags(status);
  status = U_ZERO_ERROR;
  int32_t n = ucurr_forLocale(full.getName(), code, 4, &status);
  // XXX is the code that stands for no currency at all (Antarctica, Clipperton Island): its
  // symbol is only a placeholder, no amount of money is written with it.
  const bool none = n == 3 && code[0] == u'X' && code[1] == u'X' && code[2] == u'X';
  if (U_FAILURE(status) || n != 3 || none) {
    *error = std::string("ICU knows no currency for ") + locale.getName();
    return false;
  }
  code[3] = 0;
  return true;
}

// The currency's symbol in the locale, or its ISO code when Windows-1252 cannot write the
// symbol (the rupee sign, "zł"): the code is the currency's own name in Latin letters and
// always fits the three characters.
std::string CurrencySymbol(const icu::Locale& locale, const char16_t (&code)[4]) {
  UErrorCode status = U_ZERO_ERROR;
  UBool isChoiceFormat = false;
  int32_t length = 0;
  const UChar* symbol =
      ucurr_getName(code, locale.getName(), UCURR_SYMBOL_NAME, &isChoiceFormat, &length, &status);
  std::string bytes;
  if (U_SUCCESS(status) && symbol != nullptr &&
      LocaleSymbolToWindows1252(icu::UnicodeString(symbol, length), &bytes) && !bytes.empty()) {
    return Cut(bytes);
  }
  return Utf8(icu::UnicodeString(code, 3));
}

bool SeparatorText(const icu::DecimalFormatSymbols& symbols,
                   icu::DecimalFormatSymbols::ENumberFormatSymbol which, const char* what,
                   std::string* out, std::string* error) {
  const icu::UnicodeString& symbol = symbols.getSymbol(which);
  if (LocaleSymbolToWindows1252(symbol, out)) {
    *out = Cut(*out);
    return true;
  }
  *error = std::string("its ") + what + " \"" + Utf8(symbol) + "\" has no Windows-1252 character";
  return false;
}

// Whether ICU spaces the symbol off digits it touches, judged on the symbol's character next to
// them; `trailing` is a symbol after the number.
bool SpacedOff(const icu::DecimalFormatSymbols& symbols, bool trailing, UChar32 symbolEdge) {
  UErrorCode status = U_ZERO_ERROR;
  icu::UnicodeSet symbolSide(
      symbols.getPatternForCurrencySpacing(UNUM_CURRENCY_MATCH, trailing, status), status);
  icu::UnicodeSet digitSide(
      symbols.getPatternForCurrencySpacing(UNUM_CURRENCY_SURROUNDING_MATCH, trailing, status),
      status);
  const icu::UnicodeString& insert =
      symbols.getPatternForCurrencySpacing(UNUM_CURRENCY_INSERT, trailing, status);
  return U_SUCCESS(status) && symbolSide.contains(symbolEdge) && digitSide.contains('0') &&
         !insert.isEmpty();
}

SymbolSpacing SpacingOf(const icu::DecimalFormatSymbols& symbols, const std::string& currency) {
  icu::UnicodeString symbol = FromWindows1252(currency);
  SymbolSpacing spacing;
  if (symbol.isEmpty()) return spacing;
  spacing.whenLeading = SpacedOff(symbols, false, symbol.char32At(symbol.length() - 1));
  spacing.whenTrailing = SpacedOff(symbols, true, symbol.char32At(0));
  return spacing;
}

bool MoneyLayoutFor(const icu::NumberFormat& money, const icu::DecimalFormatSymbols& symbols,
                    IntlValues* out, std::string* error) {
  const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(&money);
  icu::UnicodeString pattern;
  if (decimal != nullptr) decimal->toPattern(pattern);
  MoneyLayout layout;
  if (decimal == nullptr || !MoneyLayoutOf(pattern, SpacingOf(symbols, out->sCurrency), &layout)) {
    *error = "its money pattern \"" + Utf8(pattern) + "\" has no [intl] layout";
    return false;
  }
  out->iCurrency = layout.currency;
  out->iNegCurr = layout.negativeCurrency;
  return true;
}

}  // namespace

bool IntlFromLocale(const std::string& name, IntlValues* out, std::string* error) {
  std::string reason;
  icu::Locale locale;
  if (!ParseName(name, &locale, &reason)) {
    *error = "unknown locale \"" + name + "\": " + reason;
    return false;
  }
  // The control types and shows the digits 0 to 9: the locale's symbols for those digits.
  icu::Locale latin = locale;
  UErrorCode status = U_ZERO_ERROR;
  latin.setKeywordValue("numbers", "latn", status);
  std::unique_ptr<icu::NumberFormat> money(
      icu::NumberFormat::createInstance(latin, UNUM_CURRENCY, status));
  std::unique_ptr<icu::NumberFormat> plain(
      icu::NumberFormat::createInstance(latin, UNUM_DECIMAL, status));
  icu::DecimalFormatSymbols symbols(latin, status);
  if (U_FAILURE(status) || money == nullptr || plain == nullptr) {
    *error = "the locale \"" + name + "\": ICU cannot format its numbers: " + u_errorName(status);
    return false;
  }
  char16_t code[4] = {};
  if (!HasLanguageData(locale, *money, &reason) || !KnowsRegion(locale, &reason) ||
      !CurrencyCode(locale, code, &reason)) {
    *error = "unknown locale \"" + name + "\": " + reason;
    return false;
  }
  IntlValues v;
  if (!SeparatorText(symbols, icu::DecimalFormatSymbols::kDecimalSeparatorSymbol,
                     "decimal separator", &v.sDecimal, &reason) ||
      !SeparatorText(symbols, icu::DecimalFormatSymbols::kGroupingSeparatorSymbol,
                     "grouping separator", &v.sThousand, &reason)) {
    *error = "the locale \"" + name + "\": " + reason;
    return false;
  }
  v.sCurrency = CurrencySymbol(locale, code);
  if (!MoneyLayoutFor(*money, symbols, &v, &reason)) {
    *error = "the locale \"" + name + "\": " + reason;
    return false;
  }
  status = U_ZERO_ERROR;
  v.iCurrDigits = ucurr_getDefaultFractionDigits(code, &status);
  if (U_FAILURE(status)) v.iCurrDigits = money->getMaximumFractionDigits();
  v.iDigits = plain->getMaximumFractionDigits();
  *out = std::move(v);
  return true;
}

std::vector<std::pair<std::string, std::string>> IntlKeys(const IntlValues& v) {
  return {
      {"sDecimal", v.sDecimal},
      {"sThousand", v.sThousand},
      {"sCurrency", v.sCurrency},
      {"iCurrency", std::to_string(v.iCurrency)},
      {"iNegCurr", std::to_string(v.iNegCurr)},
      {"iCurrDigits", std::to_string(v.iCurrDigits)},
      {"iDigits", std::to_string(v.iDigits)},
  };
}

}  // namespace koreal
