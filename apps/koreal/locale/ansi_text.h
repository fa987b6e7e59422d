// Text between ICU's UTF-16 strings and the single-byte Windows-1252 text of the emulated world.
#pragma once

#include <unicode/unistr.h>

#include <string>
#include <string_view>

namespace koreal {

// `text` in Windows-1252; false when one of its characters has no byte there.
bool ToWindows1252(const icu::UnicodeString& text, std::string* out);
// Windows-1252 bytes as Unicode; a byte that Windows-1252 leaves undefined becomes U+FFFD.
icu::UnicodeString FromWindows1252(std::string_view bytes);

// A symbol of a locale (decimal or thousands separator, currency symbol) as WIN.INI can hold it:
// its format characters (bidirectional marks) dropped, every space (the narrow no-break space of
// French grouping among them) written as the no-break space, which a WIN.INI line keeps where
// it would trim a plain space, and a character that Windows-1252 lacks in its compatibility
// form (the full-width yen sign as the yen sign). False when a character still has no byte.
bool LocaleSymbolToWindows1252(const icu::UnicodeString& symbol, std::string* out);

}  // namespace koreal
