// The Windows layer's basic types, with the widths a 16-bit Windows program sees.
#pragma once

#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using LONG = int32_t;
using ULONG = uint32_t;
using UINT = uint16_t;  // a 16-bit program's unsigned int
using INT = int16_t;    // a 16-bit program's int
using BOOL = int16_t;   // nonzero is true

// A far pointer: selector in the high word, offset in the low word. MapSL turns it into the
// native address it stands for.
using FARPTR = uint32_t;
// A far pointer to code; MapSL of it gives the native entry address.
using FARPROC = uint32_t;

using HANDLE = uint16_t;
using HWND = uint16_t;
using HGLOBAL = uint16_t;
using HINSTANCE = uint16_t;
using HMODULE = uint16_t;
using HRSRC = uint16_t;
using HCURSOR = uint16_t;
using HDC = uint16_t;
using HFONT = uint16_t;
using HBITMAP = uint16_t;
using HBRUSH = uint16_t;
using HPEN = uint16_t;
using HGDIOBJ = uint16_t;
using HMENU = uint16_t;

using WPARAM = uint16_t;
using LPARAM = int32_t;
using LRESULT = int32_t;
using COLORREF = uint32_t;

using LPSTR = char*;
using LPCSTR = const char*;

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr WORD LOWORD(DWORD v) {
  return static_cast<WORD>(v & 0xFFFF);
}
constexpr WORD HIWORD(DWORD v) {
  return static_cast<WORD>(v >> 16);
}
constexpr BYTE LOBYTE(WORD v) {
  return static_cast<BYTE>(v & 0xFF);
}
constexpr BYTE HIBYTE(WORD v) {
  return static_cast<BYTE>(v >> 8);
}
constexpr DWORD MAKELONG(WORD lo, WORD hi) {
  return static_cast<DWORD>(lo) | (static_cast<DWORD>(hi) << 16);
}
constexpr LPARAM MAKELPARAM(WORD lo, WORD hi) {
  return static_cast<LPARAM>(MAKELONG(lo, hi));
}
constexpr WORD SELECTOROF(FARPTR p) {
  return HIWORD(p);
}
constexpr WORD OFFSETOF(FARPTR p) {
  return LOWORD(p);
}
constexpr FARPTR MAKELP(WORD sel, WORD off) {
  return MAKELONG(off, sel);
}

// An integer resource or ordinal passed where a name is expected, as Windows does: a "name"
// whose address fits in 16 bits is a number.
inline LPCSTR MAKEINTRESOURCE(WORD id) {
  return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
  return reinterpret_cast<uintptr_t>(name) <= 0xFFFF;
}

#pragma pack(push, 1)
struct RECT {
  SHORT left;
  SHORT top;
  SHORT right;
  SHORT bottom;
};
struct POINT {
  SHORT x;
  SHORT y;
};
#pragma pack(pop)
static_assert(sizeof(RECT) == 8);
static_assert(sizeof(POINT) == 4);

// Windows functions keep their C names; the platform's own extensions live in namespace win16.
#define WIN16_API extern "C" __attribute__((visibility("default")))
#define WIN16_EXT __attribute__((visibility("default")))
