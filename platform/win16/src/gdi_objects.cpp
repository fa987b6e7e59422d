// GDI's logical objects, in one handle space as on Windows. Each object keeps its description;
// fonts are the only kind so far.
#include <cstring>
#include <memory>

#include "../display/display_hooks.h"
#include "gdi_objects.h"
#include "handle_table.h"
#include "win16/gdi.h"
#include "win16/live_objects.h"

namespace win16 {
namespace {

// Fonts are kept in a handle table as copies of their LOGFONT, and both creation calls end in
// CreateFontIndirect. DeleteObject and GetObject look in this table first and pass a handle it
// does not hold to the display side. Making or deleting a font moves a generation count, so that
// code remembering what a handle stood for can tell when to look again.
constexpr WORD kFirstGdiObject = 0x4000;
constexpr WORD kGdiObjectStep = 4;

enum class GdiKind { Font };

struct GdiObject {
  GdiKind kind;
  LOGFONT font;
};

HandleTable<GdiObject>& Objects() {
  static HandleTable<GdiObject> objects(kFirstGdiObject, kGdiObjectStep);
  return objects;
}

LiveCounter gFonts("fonts");

// A handle alone cannot show a change: delete font 0x4000 and the next font made is 0x4000 again.
uint32_t gFontsGeneration = 0;

}  // namespace

uint32_t LogicalFontsGeneration() {
  return gFontsGeneration;
}

const LOGFONT* FindLogicalFont(HFONT font) {
  const GdiObject* o = Objects().Find(font);
  return o != nullptr && o->kind == GdiKind::Font ? &o->font : nullptr;
}

}  // namespace win16

HFONT CreateFontIndirect(const LOGFONT* font) {
  using namespace win16;
  if (font == nullptr) return 0;
  auto object = std::make_unique<GdiObject>();
  object->kind = GdiKind::Font;
  object->font = *font;
  object->font.lfFaceName[LF_FACESIZE - 1] = '\0';  // a face name always ends
  HFONT h = Objects().Add(std::move(object));
  if (h != 0) gFonts.Add();
  ++gFontsGeneration;
  return h;
}

HFONT CreateFont(INT height, INT width, INT escapement, INT orientation, INT weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                 BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR faceName) {
  LOGFONT lf{height,    width,   escapement,   orientation,   weight,  italic,         underline,
             strikeOut, charSet, outPrecision, clipPrecision, quality, pitchAndFamily, {}};
  // The braces above zero lfFaceName and the copy stops one short of its end, so a long name is
  // cut but still terminated.
  if (faceName != nullptr) std::strncpy(lf.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&lf);
}

BOOL DeleteObject(HGDIOBJ object) {
  using namespace win16;
  std::unique_ptr<GdiObject> o = Objects().Remove(object);
  if (!o) return DeleteDisplayObject(object);  // a pen, brush, bitmap or stock object
  if (o->kind == GdiKind::Font) gFonts.Remove();
  ++gFontsGeneration;
  return TRUE;
}

INT GetObject(HGDIOBJ object, INT size, void* buffer) {
  const win16::GdiObject* o = win16::Objects().Find(object);
  if (o == nullptr) return win16::GetDisplayObject(object, size, buffer);
  auto full = static_cast<INT>(sizeof(LOGFONT));
  // A null buffer asks how many bytes the description takes, whatever size says.
  if (buffer == nullptr) return full;
  // A smaller size gets just the leading bytes, and a larger one no more than the LOGFONT.
  INT n = size < full ? size : full;
  if (n <= 0) return 0;
  std::memcpy(buffer, &o->font, static_cast<size_t>(n));
  return n;
}
