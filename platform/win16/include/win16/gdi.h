// GDI: logical objects (fonts, pens, brushes, bitmaps), device contexts and drawing into a
// window's surface.
#pragma once

#include "win16/types.h"

constexpr INT LF_FACESIZE = 32;

constexpr INT FW_DONTCARE = 0;
constexpr INT FW_NORMAL = 400;
constexpr INT FW_BOLD = 700;

constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE DEFAULT_PITCH = 0;
constexpr BYTE FF_DONTCARE = 0x00;
constexpr BYTE FF_SWISS = 0x20;

#pragma pack(push, 1)
// A font's description, in the 16-bit layout.
struct LOGFONT {
  INT lfHeight;  // negative: character height; positive: cell height; 0: a default size
  INT lfWidth;
  INT lfEscapement;
  INT lfOrientation;
  INT lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};
#pragma pack(pop)
static_assert(sizeof(LOGFONT) == 50);

WIN16_API HFONT CreateFont(INT height, INT width, INT escapement, INT orientation, INT weight,
                           BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                           BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                           LPCSTR faceName);
WIN16_API HFONT CreateFontIndirect(const LOGFONT* font);
// Deletes a logical object; FALSE for a handle that names none.
WIN16_API BOOL DeleteObject(HGDIOBJ object);
// Copies up to `size` bytes of the object's description (a LOGFONT for a font); the bytes
// copied, 0 for a handle that names no object.
WIN16_API INT GetObject(HGDIOBJ object, INT size, void* buffer);

// --- Device contexts and drawing -------------------------------------------------------------
// A device context draws into the surface of its window's top-level window, in the window's
// client coordinates, clipped to the part of the client area that its ancestors leave visible
// (and, for a paint context, to the update rectangle).

constexpr INT TRANSPARENT = 1;
constexpr INT OPAQUE = 2;

constexpr INT PS_SOLID = 0;
constexpr INT PS_NULL = 5;

constexpr INT WHITE_BRUSH = 0;
constexpr INT LTGRAY_BRUSH = 1;
constexpr INT GRAY_BRUSH = 2;
constexpr INT DKGRAY_BRUSH = 3;
constexpr INT BLACK_BRUSH = 4;
constexpr INT NULL_BRUSH = 5;
constexpr INT WHITE_PEN = 6;
constexpr INT BLACK_PEN = 7;
constexpr INT NULL_PEN = 8;
constexpr INT SYSTEM_FONT = 13;

// Raster operations of PatBlt.
constexpr DWORD PATCOPY = 0x00F00021;
constexpr DWORD PATINVERT = 0x005A0049;
constexpr DWORD DSTINVERT = 0x00550009;
constexpr DWORD BLACKNESS = 0x00000042;
constexpr DWORD WHITENESS = 0x00FF0062;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
  return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
  return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
  return static_cast<BYTE>((c >> 16) & 0xFF);
}

#pragma pack(push, 1)
// A font's measures as realised on the device, in the 16-bit layout.
struct TEXTMETRIC {
  INT tmHeight;
  INT tmAscent;
  INT tmDescent;
  INT tmInternalLeading;
  INT tmExternalLeading;
  INT tmAveCharWidth;
  INT tmMaxCharWidth;
  INT tmWeight;
  BYTE tmItalic;
  BYTE tmUnderlined;
  BYTE tmStruckOut;
  BYTE tmFirstChar;
  BYTE tmLastChar;
  BYTE tmDefaultChar;
  BYTE tmBreakChar;
  BYTE tmPitchAndFamily;
  BYTE tmCharSet;
  INT tmOverhang;
  INT tmDigitizedAspectX;
  INT tmDigitizedAspectY;
};
// A bitmap's description as GetObject gives it.
struct BITMAP {
  INT bmType;
  INT bmWidth;
  INT bmHeight;
  INT bmWidthBytes;
  BYTE bmPlanes;
  BYTE bmBitsPixel;
  FARPTR bmBits;
};
#pragma pack(pop)
static_assert(sizeof(TEXTMETRIC) == 31);
static_assert(sizeof(BITMAP) == 14);

WIN16_API HPEN CreatePen(INT style, INT width, COLORREF color);
WIN16_API HBRUSH CreateSolidBrush(COLORREF color);
// Bits are rows top to bottom, each padded to a whole 16-bit word: 1 bit a pixel (most
// significant first, set bits white) or 32 bits a pixel (blue, green, red, unused). Only
// one plane of 1 or 32 bits is made; other formats give 0.
WIN16_API HBITMAP CreateBitmap(INT width, INT height, UINT planes, UINT bitsPerPixel,
                               const void* bits);
// The stock objects above; they are never counted and DeleteObject leaves them alone.
WIN16_API HGDIOBJ GetStockObject(INT index);
// Selects a pen, brush or font into the context; the previous one of that kind, 0 on failure.
WIN16_API HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);

WIN16_API COLORREF SetTextColor(HDC hdc, COLORREF color);
WIN16_API COLORREF GetTextColor(HDC hdc);
WIN16_API COLORREF SetBkColor(HDC hdc, COLORREF color);
WIN16_API COLORREF GetBkColor(HDC hdc);
WIN16_API INT SetBkMode(HDC hdc, INT mode);
WIN16_API INT GetBkMode(HDC hdc);

WIN16_API INT FillRect(HDC hdc, const RECT* rect, HBRUSH brush);
// Outline in the pen, inside in the brush; right and bottom edges excluded, as Windows does.
WIN16_API BOOL Rectangle(HDC hdc, INT left, INT top, INT right, INT bottom);
WIN16_API BOOL RoundRect(HDC hdc, INT left, INT top, INT right, INT bottom, INT ellipseWidth,
                         INT ellipseHeight);
WIN16_API DWORD MoveTo(HDC hdc, INT x, INT y);  // the previous position, x low, y high
// A line in the pen to (x, y), that last point excluded; the position moves there.
WIN16_API BOOL LineTo(HDC hdc, INT x, INT y);
WIN16_API COLORREF SetPixel(HDC hdc, INT x, INT y, COLORREF color);
// The colour at a point, or 0xFFFFFFFF outside the clip.
WIN16_API COLORREF GetPixel(HDC hdc, INT x, INT y);
WIN16_API BOOL PatBlt(HDC hdc, INT x, INT y, INT width, INT height, DWORD rop);
WIN16_API void InvertRect(HDC hdc, const RECT* rect);

// Text is Windows-1252; (x, y) is the top left of its first character cell.
WIN16_API BOOL TextOut(HDC hdc, INT x, INT y, LPCSTR text, INT count);
WIN16_API BOOL ExtTextOut(HDC hdc, INT x, INT y, UINT options, const RECT* rect, LPCSTR text,
                          UINT count, const INT* dx);
// Width in the low word, height in the high word.
WIN16_API DWORD GetTextExtent(HDC hdc, LPCSTR text, INT count);
WIN16_API BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics);
// The advance widths of the characters first to last.
WIN16_API BOOL GetCharWidth(HDC hdc, UINT first, UINT last, INT* widths);
