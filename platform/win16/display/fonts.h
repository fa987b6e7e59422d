// Fonts as realised for drawing: a face found by fontconfig, loaded by FreeType at the pixel
// size the logical font asks for, and its 256 Windows-1252 glyphs rendered one bit deep. The
// most recently used realised fonts are kept for reuse.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "win16/gdi.h"

namespace win16 {

// A row's stretch of covered pixels, columns [left, right) of the glyph's bitmap.
struct GlyphRun {
  int row;
  int left;
  int right;
};

struct Glyph {
  bool ready = false;     // rendered: the bitmap and the runs are there
  bool measured = false;  // the advance is known, rendered or not
  int left = 0;           // from the pen position to the bitmap's left column
  int top = 0;            // from the baseline up to the bitmap's top row
  int width = 0;
  int rows = 0;
  int advance = 0;
  std::vector<uint8_t> bits;   // rows × width, 1 where the glyph covers the pixel
  std::vector<GlyphRun> runs;  // the same coverage as stretches, row by row, for drawing
  // The covered pixels as offsets from the cell's top-left pixel on a surface whose rows are
  // `offsetsStride` pixels apart, worked out from the runs at the first drawing on a surface
  // of another width: a glyph inside its clip is then one store a pixel.
  mutable std::vector<uint32_t> offsets;
  mutable size_t offsetsStride = 0;
};

// The glyph's covered pixels as offsets on a surface with rows `stride` pixels apart.
const std::vector<uint32_t>& PixelOffsets(const Glyph& g, size_t stride);

struct RealFont;

struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int aveWidth = 0;
  int maxWidth = 0;
  int weight = 0;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  int height() const { return ascent + descent; }
};

// The realised font behind a font handle: a logical font made by CreateFont, or the stock
// system font; any other handle gives the system font. Good until the next RealizeFont, which
// may let an unused one go.
RealFont& RealizeFont(HGDIOBJ font);
const FontMetrics& MetricsOf(const RealFont& font);
// The glyph of a Windows-1252 character, rendered at its first use.
const Glyph& GlyphOf(RealFont& font, BYTE ch);
// A character's advance, from its outline when the glyph is not rendered yet: what GlyphOf's
// advance will be, without drawing the glyph.
int AdvanceOf(RealFont& font, BYTE ch);

// How far the ink of any of the font's 256 glyphs can reach out of its cell: at most `left`
// pixels before the pen position and `right` pixels past the pen position plus the advance.
// A run's glyphs beyond the clip by more than that leave no pixel in it. Worked out from the
// outlines at the first call for the font, and kept with it.
struct InkReach {
  int left = 0;
  int right = 0;
};
const InkReach& InkReachOf(RealFont& font);
// The advances of the characters first to last (at most 0xFF), into out[0] on: what
// GetCharWidth answers, in one call for the whole range.
void AdvancesOf(RealFont& font, BYTE first, BYTE last, INT* out);

}  // namespace win16
