// A form file's values as text. Strings keep the file plain text: quotes, backslashes and every
// byte outside printable ASCII are escaped. Reals are written in the fewest digits that read
// back as the same single-precision real, so that a value read and written again is the same
// text.
#include "form_values.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vbhost {
namespace {

// -1 for any other character, the end mark that ParseColour's loop and the \x check in ParseString
// rely on.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Made in place: a variant moved into an optional is more than some compilers' flow analysis
// follows under the sanitizers.
template <typename T>
std::optional<TypedValue> Typed(T value, BYTE type) {
  std::optional<TypedValue> out(std::in_place);
  out->value.emplace<T>(std::move(value));
  out->type = type;
  return out;
}

// Lets a parser give its reason and return nullopt in one statement; why may be null.
std::optional<TypedValue> Refuse(std::string* why, std::string reason) {
  if (why != nullptr) *why = std::move(reason);
  return std::nullopt;
}

std::optional<TypedValue> ParseString(std::string_view text, std::string* why) {
  std::string out;
  // ParseFormValue has seen the opening quote at index 0, so reading starts after it.
  size_t i = 1;
  while (true) {
    if (i >= text.size()) return Refuse(why, "has no closing quote");
    char c = text[i++];
    if (c == '"') break;
    if (c != '\\') {
      out += c;
      continue;
    }
    // A backslash as the last character has nothing to escape, and reading on would pass the end
    // of the view.
    if (i >= text.size()) return Refuse(why, "has no closing quote");
    char e = text[i++];
    switch (e) {
      case '\\':
      case '"':
        out += e;
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'x': {
        // Exactly two digits are taken, so \x414 is the byte 0x41 followed by the character 4. The
        // closing quote is no digit, so "\x4" is refused and the quote is not swallowed.
        int hi = i < text.size() ? HexDigit(text[i]) : -1;
        int lo = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
        if (hi < 0 || lo < 0) return Refuse(why, "has \\x without two hexadecimal digits");
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        break;
      }
      default:
        return Refuse(why, std::string("has the unknown escape \\") + e);
    }
  }
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i != text.size()) return Refuse(why, "has text after its closing quote");
  return Typed(std::move(out), static_cast<BYTE>(DT_HSZ));
}

std::optional<TypedValue> ParseColour(std::string_view text, std::string* why) {
  // &H, one to eight hexadecimal digits, &.
  uint32_t v = 0;
  // Starts after the &H that ParseFormValue checked.
  size_t i = 2, digits = 0;
  while (i < text.size() && HexDigit(text[i]) >= 0) {
    v = v * 16 + static_cast<uint32_t>(HexDigit(text[i]));
    ++i;
    ++digits;
  }
  // More than eight digits make v wrap, which does no harm because the count refuses them here.
  // The length is compared before text[i] is read, so a missing final & does not read past the
  // end.
  if (digits == 0 || digits > 8 || i + 1 != text.size() || text[i] != '&') {
    return Refuse(why, "is no colour: &H, one to eight hexadecimal digits, &");
  }
  // Widened from unsigned, so &H80000005& becomes 2147483653 and not a negative number.
  return Typed(int64_t{v}, static_cast<BYTE>(DT_COLOR));
}

std::optional<TypedValue> ParseNumber(std::string_view text, std::string* why) {
  bool real = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // A sign may stand first or right after an exponent's e, as in -2 or 1e+5; 1-2 is refused.
    bool sign = (c == '-' || c == '+') && (i == 0 || text[i - 1] == 'e' || text[i - 1] == 'E');
    if (c == '.' || c == 'e' || c == 'E') {
      real = true;
    } else if (!(c >= '0' && c <= '9') && !sign) {
      // This filter also keeps out what strtod would accept by itself: inf, nan, hexadecimal and
      // leading blanks.
      return Refuse(why, "is no value: a text in quotes, a number or a colour &H...&");
    }
  }
  // The C functions need a closing NUL, which a view does not promise.
  std::string copy(text);
  char* end = nullptr;
  errno = 0;
  if (!real) {
    long long v = std::strtoll(copy.c_str(), &end, 10);
    if (end == copy.c_str() || *end != '\0') return Refuse(why, "is no number");
    // The range joins signed and unsigned 32 bits: -1 and 4294967295 both pass, 5000000000 does
    // not. errno catches numbers too long even for long long, and so must be cleared before the
    // call.
    if (errno != 0 || v < -2147483648LL || v > 4294967295LL) {
      return Refuse(why, "is too large for any property: " + copy);
    }
    return Typed(int64_t{v}, static_cast<BYTE>(DT_LONG));
  }
  double v = std::strtod(copy.c_str(), &end);
  // The filter lets through pieces that form no number, such as 1.2.3 or a lone point; the end
  // pointer finds them. 1e400 overflows to infinity and is refused.
  if (end == copy.c_str() || *end != '\0' || !std::isfinite(v)) return Refuse(why, "is no number");
  return Typed(v, static_cast<BYTE>(DT_REAL));
}

std::string QuotedText(const std::string& s) {
  std::string out = "\"";
  // Unsigned, so that bytes from 0x80 up compare as large values and print as two digits.
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Always two digits, as ParseString expects: the byte 0xE9 followed by the letter A is
        // written \xE9A and reads back as those two.
        if (c < 0x20 || c >= 0x7F) {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          out += hex;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

std::string RealText(double v) {
  // Narrowed first, since the digits need only tell one float from its neighbours: 0.1 as a
  // double's nearest float still comes out as 0.1.
  const float f = static_cast<float>(v);
  char buffer[48];
  // A whole number of up to nine digits is written out whole: 1000.0, not 1e+03.
  if (std::fabs(f) < 1e9f && std::nearbyint(f) == f) {
    std::snprintf(buffer, sizeof buffer, "%.1f", static_cast<double>(f));
    return buffer;
  }
  // Tries more digits until the text reads back as f: 8.25 fails as 8 and 8.2 and stops at 8.25.
  // Nine digits are enough for every finite float.
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(f));
    if (std::strtof(buffer, nullptr) == f) break;
  }
  std::string text = buffer;
  // A whole real stays a real when read again.
  if (text.find_first_of(".eE") == std::string::npos) text += ".0";
  return text;
}

}  // namespace

// The first characters alone choose the parser, and the text must already be trimmed: a leading
// blank would send a quoted text to ParseNumber.
std::optional<TypedValue> ParseFormValue(std::string_view text, std::string* why) {
  if (text.empty()) return Refuse(why, "is missing");
  if (text[0] == '"') return ParseString(text, why);
  if (text.size() >= 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
    return ParseColour(text, why);
  }
  return ParseNumber(text, why);
}

// What the value holds decides first; the type matters only for an integer.
std::string FormatFormValue(const Value& value, BYTE type) {
  if (const auto* s = std::get_if<std::string>(&value)) return QuotedText(*s);
  if (const auto* d = std::get_if<double>(&value)) return RealText(*d);
  const int64_t i = std::get<int64_t>(value);
  if (type == DT_COLOR) {
    char buffer[16];
    // Only the low 32 bits are written, so -1 and 4294967295 both give &HFFFFFFFF&.
    std::snprintf(buffer, sizeof buffer, "&H%08X&",
                  static_cast<unsigned>(static_cast<uint32_t>(i)));
    return buffer;
  }
  // An integer given to a real property gets its point, 12 becoming 12.0, so that it reads back as
  // a real.
  if (type == DT_REAL) return RealText(static_cast<double>(i));
  return std::to_string(i);
}

std::string HexByte(unsigned char c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "0x%02X", c);
  return buffer;
}

}  // namespace vbhost
