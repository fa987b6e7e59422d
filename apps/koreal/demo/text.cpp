/*
 * Converts text between UTF-8 and Windows-1252, by character and by string, and changes line ends
 * for the clipboard. Both directions consult the same table for the bytes 0x80 to 0x9F, so what
 * one maps the other maps back. Toward the clipboard the bytes are converted first and the CRs put
 * in afterwards; on the way back the CRs go first. Nothing is kept between calls.
 */
#include "demo/text.h"

#include <array>

namespace koreal::demo {
namespace {

// The code points of bytes 0x80 to 0x9F; 0 where the code page has no character, which maps
// the byte to the control character of its own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// The next code point of a UTF-8 text, or -1 for a malformed sequence (which is skipped).
long NextCodePoint(std::string_view s, size_t* i) {
  // *i must be below s.size(). The lead byte is consumed whatever follows, so a caller looping
  // over malformed text still moves on with each call.
  const auto lead = static_cast<unsigned char>(s[(*i)++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return -1;
  }
  for (int k = 0; k < extra; ++k) {
    if (*i >= s.size()) return -1;
    const auto next = static_cast<unsigned char>(s[*i]);
    // The byte that breaks a sequence is not consumed but read as the next lead: of C3 41 the C3
    // is dropped and the A kept.
    if ((next & 0xC0) != 0x80) return -1;
    // Each byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
    cp = (cp << 6) | (next & 0x3F);
    ++*i;
  }
  // Overlong forms, surrogates and values beyond Unicode are not characters.
  static constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return -1;
  return static_cast<long>(cp);
}

// Three bytes are the longest form written, which is enough for the code page, whose highest code
// point is 0x2122.
void AppendUtf8(char32_t cp, std::string* out) {
  if (cp < 0x80) {
    out->push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out->push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

int Cp1252FromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
  for (size_t i = 0; i < kHighControls.size(); ++i) {
    // Code point 0x81 matches its own empty entry and gives byte 0x81, but 0x80 gives -1, as that
    // entry holds 0x20AC.
    const char32_t mapped = kHighControls[i] != 0 ? kHighControls[i] : 0x80 + i;
    if (mapped == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

char32_t CodePointFromCp1252(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xA0) return byte;
  const char32_t cp = kHighControls[byte - 0x80];
  return cp != 0 ? cp : byte;
}

std::string Cp1252FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const long cp = NextCodePoint(utf8, &i);
    if (cp < 0) continue;
    const int byte = Cp1252FromCodePoint(static_cast<char32_t>(cp));
    if (byte >= 0) out.push_back(static_cast<char>(byte));
  }
  return out;
}

std::string Utf8FromCp1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) AppendUtf8(CodePointFromCp1252(static_cast<unsigned char>(c)), &out);
  return out;
}

std::string ClipboardFromUtf8(std::string_view utf8) {
  std::string out;
  for (char c : Cp1252FromUtf8(utf8)) {
    if (c == '\0') break;  // CF_TEXT ends at its first NUL
    // Looking back at what was written keeps an existing CR LF from getting a second CR.
    if (c == '\n' && (out.empty() || out.back() != '\r')) out.push_back('\r');
    out.push_back(c);
  }
  return out;
}

std::string Utf8FromClipboard(std::string_view bytes) {
  std::string lf;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // A CR goes only when an LF follows directly; a lone CR stays, and CR CR LF becomes CR LF.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    lf.push_back(bytes[i]);
  }
  return Utf8FromCp1252(lf);
}

}  // namespace koreal::demo
