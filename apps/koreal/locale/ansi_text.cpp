#include "locale/ansi_text.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <memory>

namespace koreal {
namespace {

constexpr char16_t kNoBreakSpace = 0x00A0;

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// A Windows-1252 converter that fails on a character it has no byte for, instead of writing a
// substitute or a look-alike.
Converter OpenWindows1252(bool strict) {
  UErrorCode status = U_ZERO_ERROR;
  Converter c(ucnv_open("windows-1252", &status));
  if (U_FAILURE(status)) return nullptr;
  ucnv_setFallback(c.get(), false);
  if (strict) {
    ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  }
  return U_SUCCESS(status) ? std::move(c) : nullptr;
}

// One character of a locale's symbol as Windows-1252 text: nothing for a format character, the
// no-break space for any space (a plain one would be trimmed off the WIN.INI line), else the
// character itself or, failing that, its compatibility form.
bool SymbolCharToWindows1252(UChar32 c, std::string* out) {
  if (u_charType(c) == U_FORMAT_CHAR) {
    out->clear();
    return true;
  }
  bool space = u_charType(c) == U_SPACE_SEPARATOR;
  icu::UnicodeString one(space ? static_cast<UChar32>(kNoBreakSpace) : c);
  if (ToWindows1252(one, out)) return true;
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfkc = icu::Normalizer2::getNFKCInstance(status);
  if (U_FAILURE(status)) return false;
  icu::UnicodeString compatible = nfkc->normalize(one, status);
  return U_SUCCESS(status) && ToWindows1252(compatible, out);
}

// One converter of each kind for each thread that converts typed and shown text, which happens
// at every frame: opening one costs more than the conversion of a line.
UConverter* ReadingWindows1252() {
  thread_local Converter converter = OpenWindows1252(false);
  return converter.get();
}

UConverter* DroppingWindows1252() {
  thread_local Converter converter = [] {
    Converter c = OpenWindows1252(false);
    UErrorCode status = U_ZERO_ERROR;
    if (c != nullptr) {
      ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr, nullptr, &status);
    }
    return U_SUCCESS(status) ? std::move(c) : nullptr;
  }();
  return converter.get();
}

}  // namespace

bool ToWindows1252(const icu::UnicodeString& text, std::string* out) {
  Converter c = OpenWindows1252(true);
  if (c == nullptr) return false;
  // One byte for each UTF-16 unit at most: a character beyond them has no byte anyway.
  std::string bytes(static_cast<size_t>(text.length()) + 1, '\0');
  UErrorCode status = U_ZERO_ERROR;
  int32_t n = ucnv_fromUChars(c.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                              text.getBuffer(), text.length(), &status);
  if (U_FAILURE(status)) return false;
  bytes.resize(static_cast<size_t>(n));
  *out = std::move(bytes);
  return true;
}

icu::UnicodeString FromWindows1252(std::string_view bytes) {
  UConverter* c = ReadingWindows1252();
  if (c == nullptr) return {};
  ucnv_resetToUnicode(c);
  icu::UnicodeString text;
  UErrorCode status = U_ZERO_ERROR;
  int32_t capacity = static_cast<int32_t>(bytes.size()) + 1;
  int32_t n = ucnv_toUChars(c, text.getBuffer(capacity), capacity, bytes.data(),
                            static_cast<int32_t>(bytes.size()), &status);
  text.releaseBuffer(U_SUCCESS(status) ? n : 0);
  return text;
}

std::string Cp1252FromUtf8(std::string_view utf8) {
  // Each malformed sequence becomes U+FFFD, which the code page lacks and so drops.
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(
      icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size())));
  UConverter* c = DroppingWindows1252();
  if (c == nullptr) return {};
  ucnv_resetFromUnicode(c);
  std::string bytes(static_cast<size_t>(text.length()) + 1, '\0');
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = ucnv_fromUChars(c, bytes.data(), static_cast<int32_t>(bytes.size()),
                                    text.getBuffer(), text.length(), &status);
  if (U_FAILURE(status)) return {};
  bytes.resize(static_cast<size_t>(n));
  return bytes;
}

std::string Utf8FromCp1252(std::string_view bytes) {
  std::string utf8;
  FromWindows1252(bytes).toUTF8String(utf8);
  return utf8;
}

std::string ClipboardFromUtf8(std::string_view utf8) {
  std::string out;
  for (char c : Cp1252FromUtf8(utf8)) {
    if (c == '\0') break;
    if (c == '\n' && (out.empty() || out.back() != '\r')) out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

std::string Utf8FromClipboard(std::string_view bytes) {
  std::string lf;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    lf.push_back(bytes[i]);
  }
  return Utf8FromCp1252(lf);
}

bool LocaleSymbolToWindows1252(const icu::UnicodeString& symbol, std::string* out) {
  std::string bytes;
  std::string one;
  for (int32_t i = 0; i < symbol.length(); i = symbol.moveIndex32(i, 1)) {
    if (!SymbolCharToWindows1252(symbol.char32At(i), &one)) return false;
    bytes += one;
  }
  *out = std::move(bytes);
  return true;
}

}  // namespace koreal
