// GDI: logical objects. For now the logical font, its description and its handle; drawing
// with it comes with the device contexts.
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
