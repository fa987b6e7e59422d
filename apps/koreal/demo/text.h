// The demo's edge between the window system's text (UTF-8) and the emulated world's (single
// bytes in the Windows ANSI code page, Windows-1252): typed characters, the clipboard, the
// texts the tool panels show.
#pragma once

#include <string>
#include <string_view>

namespace koreal::demo {

// The Windows-1252 byte of a Unicode code point, or -1 when the code page has none.
int Cp1252FromCodePoint(char32_t cp);
// The code point a Windows-1252 byte stands for. The five bytes the code page leaves
// undefined stand for the control characters of the same number, as Windows maps them.
char32_t CodePointFromCp1252(unsigned char byte);

// UTF-8 to Windows-1252: characters the code page lacks and malformed sequences are dropped.
std::string Cp1252FromUtf8(std::string_view utf8);
std::string Utf8FromCp1252(std::string_view bytes);

// The clipboard's text: the window system's lines end in LF, CF_TEXT's in CR LF.
std::string ClipboardFromUtf8(std::string_view utf8);
std::string Utf8FromClipboard(std::string_view bytes);

}  // namespace koreal::demo
