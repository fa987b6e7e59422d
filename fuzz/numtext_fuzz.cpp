// The number text engine under any input: a text of any bytes, each of the seven [intl] keys
// absent or holding any bytes, and any value of the style fields (MoneyFormat, DecimalPlaces,
// Separator), the caret's distance from the decimal character and the limits. Once through the
// pure formatter, with the locale's characters taken straight from the bytes, and once through a
// control's record in a strict host, with the locale read from WIN.INI as the control reads it.
//
// After every call: the text is NUL-terminated within 1024 characters, the pure formatter gives
// what its exact path gives, the caret lies within it, reading a text never gives NaN, and where
// the locale's characters keep their meaning (no digit or sign mark among them, the decimal and
// thousands characters apart), formatting a formatted text changes nothing.
//
// Input layout: MoneyFormat, DecimalPlaces, Separator and the separator offset as 16-bit words,
// MaxReal and MinReal as IEEE singles, a byte whose bit i says that key i of kIntlKeys is in the
// [intl] section, the seven values each as a length byte and its bytes, and the text as the rest.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "contracts/realinputdata.h"
#include "fuzz_bytes.h"
#include "fuzz_check.h"
#include "fuzz_target.h"
#include "numtext/caret_placement.h"
#include "numtext/decimal_char_index.h"
#include "numtext/display_format.h"
#include "numtext/display_number.h"
#include "numtext/format_display_text.h"
#include "numtext/invalid_char.h"
#include "numtext/locale.h"
#include "numtext/number_text.h"
#include "numtext/parse_display_text.h"
#include "numtext/separator_index.h"
#include "scratch_win_ini.h"
#include "vbhost/host.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace {

constexpr int kKeyCount = 7;
constexpr const char* kIntlKeys[kKeyCount] = {"sDecimal", "sThousand",   "sCurrency", "iCurrency",
                                              "iNegCurr", "iCurrDigits", "iDigits"};
constexpr int kDecimalKey = 0;
constexpr int kThousandKey = 1;
constexpr int kCurrencyKey = 2;

struct Case {
  SHORT money = 0;
  SHORT decimalPlaces = 0;
  SHORT separator = 0;
  SHORT separatorOffset = 0;
  float maxReal = 0;
  float minReal = 0;
  uint8_t present = 0;
  std::string_view values[kKeyCount];
  std::string text;  // cut to what a text buffer holds
};

Case ReadCase(fuzz::FuzzBytes& in) {
  Case c;
  c.money = static_cast<SHORT>(in.Word());
  c.decimalPlaces = static_cast<SHORT>(in.Word());
  c.separator = static_cast<SHORT>(in.Word());
  c.separatorOffset = static_cast<SHORT>(in.Word());
  c.maxReal = std::bit_cast<float>(in.Dword());
  c.minReal = std::bit_cast<float>(in.Dword());
  c.present = in.Byte();
  for (std::string_view& value : c.values) value = in.Counted();
  const std::string_view rest = in.Rest();
  c.text.assign(rest.substr(0, std::min(rest.size(), kTextCapacity)));
  c.text.resize(std::strlen(c.text.c_str()));  // a NUL ends the text, as in the buffer
  return c;
}

bool Present(const Case& c, int key) {
  return (c.present >> key & 1) != 0;
}

std::string WinIniOf(const Case& c) {
  std::string ini = "[intl]\n";
  for (int key = 0; key < kKeyCount; ++key) {
    if (!Present(c, key)) continue;
    ini.append(kIntlKeys[key]).append("=").append(c.values[key]).append("\n");
  }
  return ini;
}

// The locale's characters as the engine would take them from these bytes, had the profile
// handed them over as they are: the first byte of sDecimal and sThousand (NUL when empty), the
// currency symbol cut to three characters at its first NUL.
void TakeRawCharacters(const Case& c, DisplayFormat& format) {
  auto first = [&](int key, char fallback) {
    if (!Present(c, key)) return fallback;
    return c.values[key].empty() ? '\0' : c.values[key][0];
  };
  format.decimal = first(kDecimalKey, '.');
  format.thousands = first(kThousandKey, ',');
  std::memset(format.symbol, 0, sizeof format.symbol);
  if (!Present(c, kCurrencyKey)) {
    format.symbol[0] = '$';
    return;
  }
  const std::string_view symbol = c.values[kCurrencyKey];
  for (size_t i = 0; i < symbol.size() && i + 1 < sizeof format.symbol && symbol[i] != '\0'; ++i) {
    format.symbol[i] = symbol[i];
  }
}

bool IsDigit(char ch) {
  return ch >= '0' && ch <= '9';
}
bool IsSignMark(char ch) {
  return ch == '-' || ch == '(';
}

// Whether a formatted text reads as the number it shows in this locale. It does not where the
// decimal or thousands character is a digit or a sign mark (its appearance changes the number
// or the sign), where the thousands character is the decimal character, where the decimal
// character is the blank that a money layout puts between symbol and number, or where a
// currency symbol holds a sign mark or a closing parenthesis, or shows a digit or the decimal
// character in money style without being one that the reading passes over whole and that
// cannot be met inside a grouped amount (it must hold a character that is neither a digit nor
// a decimal or thousands character nor a blank, since " 99" is met again in the blank and
// digits of " 99 9999"): the money text then holds the characters of another number.
bool CharactersKeepTheirMeaning(const DisplayFormat& f) {
  if (IsDigit(f.decimal) || IsSignMark(f.decimal)) return false;
  if (IsDigit(f.thousands) || IsSignMark(f.thousands)) return false;
  if (f.thousands != '\0' && f.thousands == f.decimal) return false;
  if (f.money && f.spaced && f.decimal == ' ') return false;
  const size_t length = strnlen(f.symbol, kLocaleStringSize - 1);
  bool holdsNumberChar = false;
  bool holdsOtherChar = false;
  for (size_t i = 0; i < length; ++i) {
    const char c = f.symbol[i];
    // The closing parenthesis too: a symbol such as "9)" is met again at the end of "(9)99)".
    if (IsSignMark(c) || c == ')') return false;
    holdsNumberChar = holdsNumberChar || IsDigit(c) || c == f.decimal;
    holdsOtherChar =
        holdsOtherChar || !(IsDigit(c) || c == f.decimal || c == f.thousands || c == ' ');
  }
  if (!f.money || !holdsNumberChar) return true;
  char passed[kLocaleStringSize];
  PassedOverSymbol(f.money, f.decimal, f.symbol, passed);
  return passed[0] != '\0' && holdsOtherChar;
}

// Whether a formatted amount is one that the display rule prints back as it is. The rule
// prints the value rounded to 16 significant digits; from 10^22 up, where the doubles nearest
// the powers of ten fall short of them, a text such as 10^29 reads as a double whose 16 digits
// are 9999999999999999, and so reformats once more. Below that the printed digits read back to
// themselves.
bool PrintsBackAsItIs(double amount) {
  return std::fabs(amount) < 1e22;
}

// The amount a text holds in this format, as the formatter reads it.
double AmountOf(const std::string& text, const DisplayFormat& f) {
  static char scratch[kTextBufferSize];
  char passed[kLocaleStringSize];
  PassedOverSymbol(f.money, f.decimal, f.symbol, passed);
  return ReadDisplayNumber(text.c_str(), f.decimal, passed, scratch);
}

std::string Describe(const Case& c, const DisplayFormat& f) {
  std::string d = "text " + fuzz::Shown(c.text) + " decimal " +
                  fuzz::Shown(std::string_view(&f.decimal, 1)) + " thousands " +
                  fuzz::Shown(std::string_view(&f.thousands, 1)) + " symbol " +
                  fuzz::Shown(f.symbol) + " money " + std::to_string(f.money) + " decimals " +
                  std::to_string(f.decimals) + " group " + std::to_string(f.group) + " spaced " +
                  std::to_string(f.spaced) + " negCurr " + std::to_string(f.negCurr);
  return d;
}

// The pure formatter: its result is a text of the control's size, it reads as a number, and
// where the characters keep their meaning it is its own display form.
void CheckPureFormatter(const Case& c, const DisplayFormat& format) {
  static char work[kTextBufferSize];
  static char out[kTextBufferSize];
  static char again[kTextBufferSize];
  const std::string detail = Describe(c, format);

  const int length = FormatNumberText(c.text.c_str(), format, work, out);
  FUZZ_CHECK(length >= 0 && static_cast<size_t>(length) <= kTextCapacity, detail);
  FUZZ_CHECK(strnlen(out, kTextBufferSize) == static_cast<size_t>(length), detail);
  const std::string formatted(out, length);

  // The short path that rounds a text on its own digits gives what the exact path through a
  // double and its printed digits gives.
  static char exact[kTextBufferSize];
  const int exactLength = FormatNumberTextExact(c.text.c_str(), format, work, exact);
  FUZZ_CHECK(std::string(exact, exactLength) == formatted,
             detail + " formatted " + fuzz::Shown(formatted) + " exactly " +
                 fuzz::Shown(std::string(exact, exactLength)));

  FUZZ_CHECK(!std::isnan(AmountOf(c.text, format)), detail);
  const double amount = AmountOf(formatted, format);
  FUZZ_CHECK(!std::isnan(amount), detail + " formatted " + fuzz::Shown(formatted));

  char passed[kLocaleStringSize];
  PassedOverSymbol(format.money, format.decimal, format.symbol, passed);
  const SHORT separator = FindAmountDecimal(out, format.decimal, passed);
  FUZZ_CHECK(separator >= 0 && separator <= length, detail);
  const LONG caret = CaretFromSeparator(separator, c.separatorOffset, length);
  FUZZ_CHECK(caret >= 0 && caret <= length, detail);
  HoldsInvalidChar(out, format.thousands, format.decimal, format.symbol[0]);

  if (!CharactersKeepTheirMeaning(format) || !PrintsBackAsItIs(amount)) return;
  const int againLength = FormatNumberText(out, format, work, again);
  FUZZ_CHECK(std::string(again, againLength) == formatted,
             detail + " formatted " + fuzz::Shown(formatted) + " then " +
                 fuzz::Shown(std::string(again, againLength)));
}

// One KoRealInput-like control in a strict host, kept for the whole run: loading and unloading
// an instrumented module for every input would unmap the coverage counters libFuzzer reads.
struct World {
  fuzz::ScratchWinIni winIni;
  vbhost::Host host;
  HCTL hctl = 0;
  HWND hwnd = 0;
};
World* world = nullptr;

RealInputData& Record() {
  return *static_cast<RealInputData*>(MapSL(VBDerefControl(world->hctl)));
}
char* Text() {
  return static_cast<char*>(MapSL(Record().lpText));
}

// Runs host code for the control, which in strict mode moves its record: an operation that kept
// an old address would read freed memory.
void MoveRecord() {
  world->host.Send(world->hctl, WM_NULL, 0, 0);
}

// The caret and text of the control as the properties promise them.
void CheckControlText(const std::string& detail) {
  const char* text = Text();
  FUZZ_CHECK(std::memchr(text, '\0', kTextBufferSize) != nullptr, detail);
  const auto length = static_cast<LONG>(std::strlen(text));
  const LONG selStart = Record().SelStart;
  FUZZ_CHECK(selStart >= 0 && selStart <= length,
             detail + " SelStart " + std::to_string(selStart) + " in " + fuzz::Shown(text));
}

// The engine on a control: the locale comes from WIN.INI, the text and caret go to the record.
void CheckControl(const Case& c) {
  world->winIni.Write(WinIniOf(c));
  MoveRecord();
  RealInputData& r = Record();
  r.MoneyFormat = c.money;
  r.DecimalPlaces = c.decimalPlaces;
  r.Separator = c.separator;
  r.MaxReal = c.maxReal;
  r.MinReal = c.minReal;
  r.SelStart = 0;
  r.SelLength = 0;
  std::memcpy(Text(), c.text.c_str(), c.text.size() + 1);
  const std::string detail =
      "text " + fuzz::Shown(c.text) + " with\n" + WinIniOf(c) + "  money " +
      std::to_string(c.money) + " decimals " + std::to_string(c.decimalPlaces) + " separator " +
      std::to_string(c.separator) + " offset " + std::to_string(c.separatorOffset);

  FUZZ_CHECK(!std::isnan(ParseDisplayText(world->hctl, Text())), detail);
  const SHORT invalid = HasInvalidChar(Text());
  FUZZ_CHECK(invalid == 0 || invalid == 1, detail);

  FormatDisplayText(world->hctl, world->hwnd, c.separatorOffset);
  CheckControlText(detail);
  const std::string formatted = Text();
  const SHORT separator = SeparatorIndex(world->hctl, Text());
  FUZZ_CHECK(separator >= 0 && separator <= static_cast<SHORT>(formatted.size()), detail);
  FUZZ_CHECK(!std::isnan(ParseDisplayText(world->hctl, Text())),
             detail + " formatted " + fuzz::Shown(formatted));

  // Again, with the caret kept where the first pass put it.
  MoveRecord();
  const LONG caret = Record().SelStart;
  const auto keepCaret = static_cast<SHORT>(separator - caret);
  FormatDisplayText(world->hctl, world->hwnd, keepCaret);
  CheckControlText(detail);
  const DisplayFormat format = ReadDisplayFormat(c.money, c.decimalPlaces, c.separator);
  if (!CharactersKeepTheirMeaning(format) || !PrintsBackAsItIs(AmountOf(formatted, format))) {
    return;
  }
  FUZZ_CHECK(std::string(Text()) == formatted,
             detail + " formatted " + fuzz::Shown(formatted) + " then " + fuzz::Shown(Text()));
  FUZZ_CHECK(Record().SelStart == caret, detail + " formatted " + fuzz::Shown(formatted) +
                                             " caret " + std::to_string(caret) + " then " +
                                             std::to_string(Record().SelStart));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  win16::ResetForTest();
  world = new World;
  world->host.SetStrict(true);
  std::string error;
  if (world->host.LoadControlLibrary(TEXTCTL_PATH, &error) == 0) {
    std::fprintf(stderr, "numtext fuzz: %s\n", error.c_str());
    std::abort();
  }
  const HWND form = world->host.CreateForm("Form", 320, 200);
  world->hctl = world->host.AddControl(form, "TextCtl", "Amount", {}, &error);
  if (world->hctl == 0) {
    std::fprintf(stderr, "numtext fuzz: %s\n", error.c_str());
    std::abort();
  }
  world->hwnd = world->host.ControlHwnd(world->hctl);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzBytes in(data, size);
  const Case c = ReadCase(in);
  CheckControl(c);
  // The profile gives the keys' numbers; the characters come straight from the bytes, where
  // every byte, a blank, a line end or a NUL among them, can stand.
  DisplayFormat format = ReadDisplayFormat(c.money, c.decimalPlaces, c.separator);
  TakeRawCharacters(c, format);
  CheckPureFormatter(c, format);
  return 0;
}
