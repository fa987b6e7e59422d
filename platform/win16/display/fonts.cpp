// Font realisation. A logical font's face name goes to fontconfig with its weight and slant,
// and whatever fontconfig matches is used, so a name that is not installed falls back as the
// system's configuration decides. Height follows Windows: negative for the character (em)
// height, positive for the cell height, 0 for the system font's cell. Weight and slant that
// the matched face lacks are made by FreeType's synthesis.
#include "fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include "../src/gdi_objects.h"
#include "gdi_state.h"

namespace win16 {

struct RealFont {
  LOGFONT key{};
  FT_Face face = nullptr;
  bool emboldened = false;
  bool slanted = false;
  FontMetrics metrics;
  std::array<Glyph, 256> glyphs;
  // Each glyph's advance once it is measured, side by side, so that GetCharWidth over the whole
  // range is one copy rather than a walk over every glyph; and whether all 256 are.
  std::array<INT, 256> advances{};
  bool allMeasured = false;
  InkReach reach;
  bool reachKnown = false;
  ~RealFont() {
    if (face != nullptr) FT_Done_Face(face);
  }
};

namespace {

constexpr INT kSystemCellHeight = 16;
constexpr const char* kDefaultFace = "DejaVu Sans";

// Windows-1252 characters 0x80 to 0x9F; the rest map to the same Unicode code points.
constexpr uint16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

uint32_t UnicodeOf(BYTE ch) {
  return ch >= 0x80 && ch < 0xA0 ? kHighControls[ch - 0x80] : ch;
}

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library l = nullptr;
    FT_Init_FreeType(&l);
    return l;
  }();
  return library;
}

// The most realised fonts kept for reuse, the most recently used first. A program that goes
// on making new fonts (a size or a face name at a time) would otherwise keep every font it ever
// drew with, its face and glyphs too, for the rest of its life. A realised font is used only
// within one drawing or measuring call, so one that is let go is in no one's hands.
constexpr size_t kKeptFonts = 16;

std::vector<std::unique_ptr<RealFont>>& Cache() {
  static std::vector<std::unique_ptr<RealFont>> cache;
  return cache;
}

bool SameFont(const LOGFONT& a, const LOGFONT& b) {
  return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
         std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

struct Match {
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
};

// Fontconfig's configuration, loaded at the first match and released at exit, so that the
// process ends with nothing of it left behind.
class Fontconfig {
 public:
  static void Use() { static Fontconfig session; }
  Fontconfig(const Fontconfig&) = delete;
  Fontconfig& operator=(const Fontconfig&) = delete;

 private:
  Fontconfig() { FcInit(); }
  ~Fontconfig() { FcFini(); }
};

Match FindFace(const LOGFONT& lf) {
  Fontconfig::Use();
  Match match;
  FcPattern* pattern = FcPatternCreate();
  const char* name = lf.lfFaceName[0] != '\0' ? lf.lfFaceName : kDefaultFace;
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
  const int weight = lf.lfWeight == FW_DONTCARE ? FW_NORMAL : lf.lfWeight;
  FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
  FcPatternAddInteger(pattern, FC_SLANT, lf.lfItalic != 0 ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* found = FcFontMatch(nullptr, pattern, &result);
  if (found != nullptr) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) {
      match.file = reinterpret_cast<const char*>(file);
    }
    FcPatternGetInteger(found, FC_INDEX, 0, &match.index);
    FcPatternGetInteger(found, FC_WEIGHT, 0, &match.weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &match.slant);
    FcPatternDestroy(found);
  }
  FcPatternDestroy(pattern);
  return match;
}

// The em size in pixels for a Windows height; a cell height covers the face's Windows ascent
// and descent, as Windows measures its cell.
FT_UInt EmPixels(FT_Face face, INT height) {
  if (height < 0) return static_cast<FT_UInt>(-height);
  const INT cell = height == 0 ? kSystemCellHeight : height;
  int units = face->ascender - face->descender;
  if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
    if (os2->usWinAscent + os2->usWinDescent > 0) units = os2->usWinAscent + os2->usWinDescent;
  }
  if (units <= 0) return static_cast<FT_UInt>(cell);
  const double em = static_cast<double>(cell) * face->units_per_EM / units;
  return static_cast<FT_UInt>(std::lround(em < 1 ? 1 : em));
}

// A character's advance as Render finds it, from its outline alone: loaded, emboldened when
// the font is made bold, but not rendered. 0 where Render would find none.
int OutlineAdvance(RealFont& f, int ch) {
  const FT_UInt index = FT_Get_Char_Index(f.face, UnicodeOf(static_cast<BYTE>(ch)));
  if (FT_Load_Glyph(f.face, index, FT_LOAD_TARGET_MONO) != 0) return 0;
  FT_GlyphSlot slot = f.face->glyph;
  if (f.emboldened) FT_GlyphSlot_Embolden(slot);
  return static_cast<int>((slot->advance.x + 32) >> 6);
}

void Measure(RealFont& f, FT_UInt em) {
  FontMetrics& m = f.metrics;
  const FT_Size_Metrics& sm = f.face->size->metrics;
  m.ascent = static_cast<int>((sm.ascender + 32) >> 6);
  m.descent = static_cast<int>((-sm.descender + 32) >> 6);
  // A cell height asked for is the cell height given, whatever the rounding of the parts.
  if (f.key.lfHeight >= 0) {
    const int cell = f.key.lfHeight == 0 ? kSystemCellHeight : f.key.lfHeight;
    m.descent = std::max(0, cell - m.ascent);
  }
  m.internalLeading = m.height() - static_cast<int>(em);
  if (m.internalLeading < 0) m.internalLeading = 0;
  m.weight = f.key.lfWeight == FW_DONTCARE ? FW_NORMAL : f.key.lfWeight;
  m.italic = f.key.lfItalic != 0;
  m.underline = f.key.lfUnderline != 0;
  m.strikeOut = f.key.lfStrikeOut != 0;
  // Windows gives the width of "x" as the average for proportional fonts.
  m.aveWidth = GlyphOf(f, 'x').advance;
  // The widest advance, read from the outlines: rendering every glyph of a large font to
  // measure it would take hundreds of megabytes for characters that may never be drawn.
  int widest = 0;
  for (int ch = 0x20; ch < 0x100; ++ch) {
    const int advance = f.glyphs[ch].measured ? f.glyphs[ch].advance : OutlineAdvance(f, ch);
    if (advance > widest) widest = advance;
  }
  m.maxWidth = widest;
}

std::unique_ptr<RealFont> Load(const LOGFONT& lf) {
  auto f = std::make_unique<RealFont>();
  f->key = lf;
  const Match match = FindFace(lf);
  if (match.file.empty() ||
      FT_New_Face(Library(), match.file.c_str(), match.index, &f->face) != 0) {
    f->face = nullptr;
    return f;
  }
  const FT_UInt em = EmPixels(f->face, lf.lfHeight);
  FT_Set_Pixel_Sizes(f->face, 0, em);
  f->emboldened = lf.lfWeight >= FW_BOLD && match.weight < FC_WEIGHT_BOLD;
  f->slanted = lf.lfItalic != 0 && match.slant == FC_SLANT_ROMAN;
  Measure(*f, em);
  return f;
}

LOGFONT LogicalFontOf(HGDIOBJ font) {
  if (const LOGFONT* lf = FindLogicalFont(font)) return *lf;
  const DisplayObject* stock = FindDisplayObject(font);
  if (stock != nullptr && stock->kind == DisplayKind::Font) return stock->font;
  return FindDisplayObject(GetStockObject(SYSTEM_FONT))->font;
}

void Render(RealFont& f, BYTE ch, Glyph& g) {
  g.ready = true;
  g.measured = true;
  if (f.face == nullptr) return;
  const FT_UInt index = FT_Get_Char_Index(f.face, UnicodeOf(ch));
  if (FT_Load_Glyph(f.face, index, FT_LOAD_TARGET_MONO) != 0) return;
  FT_GlyphSlot slot = f.face->glyph;
  if (f.emboldened) FT_GlyphSlot_Embolden(slot);
  if (f.slanted) FT_GlyphSlot_Oblique(slot);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return;
  g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  f.advances[ch] = static_cast<INT>(g.advance);
  g.left = slot->bitmap_left;
  g.top = slot->bitmap_top;
  g.width = static_cast<int>(slot->bitmap.width);
  g.rows = static_cast<int>(slot->bitmap.rows);
  g.bits.assign(static_cast<size_t>(g.width) * g.rows, 0);
  for (int y = 0; y < g.rows; ++y) {
    const unsigned char* row = slot->bitmap.buffer + static_cast<ptrdiff_t>(y) * slot->bitmap.pitch;
    for (int x = 0; x < g.width; ++x) {
      g.bits[static_cast<size_t>(y) * g.width + x] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
  }
  g.runs.clear();
  g.offsetsStride = 0;
  for (int y = 0; y < g.rows; ++y) {
    const uint8_t* bits = g.bits.data() + static_cast<size_t>(y) * g.width;
    for (int x = 0; x < g.width;) {
      if (bits[x] == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < g.width && bits[x] != 0) ++x;
      g.runs.push_back(GlyphRun{y, start, x});
    }
  }
}

}  // namespace

namespace {

// The handle whose realisation stands first in the cache, as the font handles stood at
// `generation`: a context that draws again and again with one font finds it there without a
// comparison of descriptions. Only RealizeFont changes the cache's order, and each call sets
// this to what it put first.
struct FrontFont {
  bool known = false;
  HGDIOBJ handle = 0;
  uint32_t generation = 0;
};

FrontFont& Front() {
  static FrontFont front;
  return front;
}

RealFont& PutFirst(HGDIOBJ font) {
  const LOGFONT lf = LogicalFontOf(font);
  std::vector<std::unique_ptr<RealFont>>& cache = Cache();
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    if (!SameFont((*it)->key, lf)) continue;
    // The font drawn with last goes to the front, so that the back holds the longest unused.
    std::rotate(cache.begin(), it, it + 1);
    return *cache.front();
  }
  if (cache.size() >= kKeptFonts) cache.pop_back();
  cache.insert(cache.begin(), Load(lf));
  return *cache.front();
}

}  // namespace

RealFont& RealizeFont(HGDIOBJ font) {
  FrontFont& front = Front();
  const uint32_t generation = LogicalFontsGeneration();
  if (front.known && front.handle == font && front.generation == generation) {
    return *Cache().front();
  }
  RealFont& realized = PutFirst(font);
  front = FrontFont{true, font, generation};
  return realized;
}

const FontMetrics& MetricsOf(const RealFont& font) {
  return font.metrics;
}

// The advances alone come from the outlines: rendering a whole range of glyphs to measure it
// would take seconds and hundreds of megabytes in a large font, for characters that may never
// be drawn.
void AdvancesOf(RealFont& font, BYTE first, BYTE last, INT* out) {
  if (!font.allMeasured) {
    for (unsigned ch = first; ch <= last; ++ch) {
      Glyph& g = font.glyphs[ch];
      if (g.measured) continue;
      g.advance = font.face != nullptr ? OutlineAdvance(font, static_cast<int>(ch)) : 0;
      g.measured = true;
      font.advances[ch] = static_cast<INT>(g.advance);
    }
    font.allMeasured = first == 0 && last == 0xFF;
  }
  std::copy(font.advances.begin() + first, font.advances.begin() + last + 1, out);
}

const std::vector<uint32_t>& PixelOffsets(const Glyph& g, size_t stride) {
  if (g.offsetsStride != stride) {
    g.offsets.clear();
    for (const GlyphRun& run : g.runs) {
      for (int x = run.left; x < run.right; ++x) {
        g.offsets.push_back(static_cast<uint32_t>(static_cast<size_t>(run.row) * stride + x));
      }
    }
    g.offsetsStride = stride;
  }
  return g.offsets;
}

const Glyph& GlyphOf(RealFont& font, BYTE ch) {
  Glyph& g = font.glyphs[ch];
  if (!g.ready) Render(font, ch, g);
  return g;
}

int AdvanceOf(RealFont& font, BYTE ch) {
  Glyph& g = font.glyphs[ch];
  if (!g.measured) {
    g.advance = font.face != nullptr ? OutlineAdvance(font, ch) : 0;
    g.measured = true;
    font.advances[ch] = static_cast<INT>(g.advance);
  }
  return g.advance;
}

namespace {

// The columns a glyph's bitmap covers, relative to the pen position: exact for a rendered
// glyph; for one not rendered, its outline's box as Render would shape it (emboldened,
// slanted), widened by a pixel at each side for the rounding of the box to whole pixels.
void InkColumns(RealFont& f, BYTE ch, int* left, int* right) {
  const Glyph& g = f.glyphs[ch];
  if (g.ready) {
    *left = g.left;
    *right = g.width > 0 ? g.left + g.width : g.left;
    return;
  }
  *left = 0;
  *right = 0;
  const FT_UInt index = FT_Get_Char_Index(f.face, UnicodeOf(ch));
  if (FT_Load_Glyph(f.face, index, FT_LOAD_TARGET_MONO) != 0) return;
  FT_GlyphSlot slot = f.face->glyph;
  if (f.emboldened) FT_GlyphSlot_Embolden(slot);
  if (f.slanted) FT_GlyphSlot_Oblique(slot);
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    FT_BBox box{};
    FT_Outline_Get_CBox(&slot->outline, &box);
    *left = static_cast<int>(box.xMin >> 6) - 1;
    *right = static_cast<int>((box.xMax + 63) >> 6) + 1;
  } else {
    *left = slot->bitmap_left;
    *right = slot->bitmap_left + static_cast<int>(slot->bitmap.width);
  }
}

}  // namespace

const InkReach& InkReachOf(RealFont& font) {
  if (font.reachKnown) return font.reach;
  font.reachKnown = true;
  font.reach = InkReach{};
  if (font.face == nullptr) return font.reach;
  for (int ch = 0; ch < 256; ++ch) {
    const auto c = static_cast<BYTE>(ch);
    const int advance = AdvanceOf(font, c);
    int left = 0;
    int right = 0;
    InkColumns(font, c, &left, &right);
    if (right <= left) continue;  // no ink
    font.reach.left = std::max(font.reach.left, -left);
    font.reach.right = std::max(font.reach.right, right - advance);
  }
  return font.reach;
}

}  // namespace win16
