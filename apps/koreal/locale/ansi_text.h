// Text between the single-byte Windows-1252 text of the emulated world and ICU's UTF-16 strings
// or the window system's UTF-8: the one converter of the program, ICU's.
#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace koreal {

// `text` in Windows-1252; false when one of its characters has no byte there.
bool ToWindows1252(const icu::UnicodeString& text, std::string* out);
// Windows-1252 bytes as Unicode. The five bytes the code page leaves undefined stand for the
// control characters of the same number, as Windows maps them.
icu::UnicodeString FromWindows1252(std::string_view bytes);

// UTF-8 to Windows-1252 for what a person types or pastes: characters the code page lacks and
// malformed sequences are dropped.
std::string Cp1252FromUtf8(std::string_view utf8);
std::string Utf8FromCp1252(std::string_view bytes);

// The clipboard's text: the window system's lines end in LF, CF_TEXT's in CR LF, and CF_TEXT
// ends at its first NUL.
std::string ClipboardFromUtf8(std::string_view utf8);
std::string Utf8FromClipboard(std::string_view bytes);

// A symbol of a locale (decimal or thousands separator, currency symbol) as WIN.INI can hold it:
// its format characters (bidirectional marks) dropped, every space (the narrow no-break space of
// French grouping among them) written as the no-break space, which a WIN.INI line keeps where
// it would trim a plain space, and a character that Windows-1252 lacks in its compatibility
// form (the full-width yen sign as the yen sign). False when a character still has no byte.
bool LocaleSymbolToWindows1252(const icu::UnicodeString& symbol, std::string* out);

}  // namespace koreal
