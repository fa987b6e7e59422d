// Text in the context's font and colours: Windows-1252 bytes drawn glyph by glyph from the
// top of the character cell, each pen step the glyph's whole-pixel advance, so that the widths
// GetTextExtent and GetCharWidth report are exactly where the characters land.
#include <algorithm>
#include <cstring>

#include "fonts.h"
#include "gdi_state.h"
#include "win16/display.h"

namespace win16 {
namespace {

int Advance(RealFont& font, const char* text, int count) {
  int width = 0;
  for (int i = 0; i < count; ++i) width += GlyphOf(font, static_cast<BYTE>(text[i])).advance;
  return width;
}

// The glyph's covered stretches, each cut to the clip and filled. A glyph whose cell lies
// inside the clip, as a control's text mostly does, needs no cutting; one wholly beside it
// draws nothing.
void DrawGlyph(const DrawTarget& t, const PixelRect& clip, const Glyph& g, int penX, int baseline,
               uint32_t pixel) {
  const int left = penX + g.left + t.originX;
  const int top = baseline - g.top + t.originY;
  if (left >= clip.right || left + g.width <= clip.left) return;
  uint32_t* pixels = t.surface->pixels.data();
  const auto stride = static_cast<size_t>(t.surface->width);
  if (left >= clip.left && left + g.width <= clip.right && top >= clip.top &&
      top + g.rows <= clip.bottom) {
    uint32_t* cell = pixels + static_cast<size_t>(top) * stride + left;
    for (uint32_t offset : PixelOffsets(g, stride)) cell[offset] = pixel;
    return;
  }
  for (const GlyphRun& run : g.runs) {
    const int y = top + run.row;
    if (y < clip.top || y >= clip.bottom) continue;
    const int x0 = std::max(left + run.left, clip.left);
    const int x1 = std::min(left + run.right, clip.right);
    uint32_t* row = pixels + static_cast<size_t>(y) * stride;
    for (int x = x0; x < x1; ++x) row[x] = pixel;
  }
}

// The client columns of the clip, between which the run's glyphs can show.
struct ClipColumns {
  int left;
  int right;
};

// The run's width for what spans it (the opaque background and the lines), measured only as
// far as it can show: the spans are cut to the clip, so with steps that only go forward the
// width past the clip's right edge changes no pixel.
int SpannedWidth(RealFont& font, const char* text, int count, const INT* dx, int x,
                 const ClipColumns& columns) {
  int width = 0;
  for (int i = 0; i < count; ++i) {
    if (dx == nullptr && x + width >= columns.right) break;
    width += dx != nullptr ? dx[i] : AdvanceOf(font, static_cast<BYTE>(text[i]));
  }
  return width;
}

// The glyphs of the run whose ink can reach the clip's columns, drawn. Those before the clip
// are passed over by their advances alone, unrendered; with the glyphs' own advances the walk
// ends where no later glyph can reach back into the clip, so a long text costs what its
// visible part does. Steps given by the caller may go back, so with them every glyph is
// looked at. The font's reach is asked for only when a glyph falls beside the clip.
void DrawGlyphs(const DrawTarget& t, const PixelRect& clip, RealFont& font, int x, int baseline,
                const char* text, int count, const INT* dx, uint32_t ink) {
  const ClipColumns columns{clip.left - t.originX, clip.right - t.originX};
  const InkReach* reach = nullptr;
  int penX = x;
  for (int i = 0; i < count; ++i) {
    const auto ch = static_cast<BYTE>(text[i]);
    const int advance = AdvanceOf(font, ch);
    const int step = dx != nullptr ? dx[i] : advance;
    if (penX < columns.left || penX + advance > columns.right) {
      if (reach == nullptr) reach = &InkReachOf(font);
      if (penX - reach->left >= columns.right) {
        if (dx == nullptr) return;
        penX += step;
        continue;
      }
      if (penX + advance + reach->right <= columns.left) {
        penX += step;
        continue;
      }
    }
    DrawGlyph(t, clip, GlyphOf(font, ch), penX, baseline, ink);
    penX += step;
  }
}

// Draws a run of text; `clip` already holds the context's clip and any clipping rectangle.
// Kept out of ExtTextOut, so that a fill through it, the commonest call, pays for none of it.
[[gnu::noinline]] void DrawText(const DeviceContext& dc, const DrawTarget& t, const PixelRect& clip,
                                int x, int y, const char* text, int count, const INT* dx) {
  if (clip.empty()) return;
  RealFont& font = RealizeFont(dc.font);
  const FontMetrics& m = MetricsOf(font);
  const uint32_t ink = PixelOf(dc.textColor);
  const ClipColumns columns{clip.left - t.originX, clip.right - t.originX};
  // The run's width is needed only for what spans it: the opaque background and the lines.
  const bool spanned = dc.bkMode == OPAQUE || m.underline || m.strikeOut;
  const int width = spanned ? SpannedWidth(font, text, count, dx, x, columns) : 0;
  if (dc.bkMode == OPAQUE) {
    FillPixels(*t.surface, Intersect(clip, ClientToSurface(t, x, y, x + width, y + m.height())),
               PixelOf(dc.bkColor));
  }
  const int baseline = y + m.ascent;
  DrawGlyphs(t, clip, font, x, baseline, text, count, dx, ink);
  const int stroke = m.height() / 16 + 1;
  if (m.underline) {
    const int uy = baseline + (m.descent > 1 ? 1 : 0);
    FillPixels(*t.surface, Intersect(clip, ClientToSurface(t, x, uy, x + width, uy + stroke)), ink);
  }
  if (m.strikeOut) {
    const int sy = baseline - m.ascent / 3;
    FillPixels(*t.surface, Intersect(clip, ClientToSurface(t, x, sy, x + width, sy + stroke)), ink);
  }
}

}  // namespace
}  // namespace win16

BOOL ExtTextOut(HDC hdc, INT x, INT y, UINT options, const RECT* rect, LPCSTR text, UINT count,
                const INT* dx) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return FALSE;
  const DrawTarget* t = TargetOf(*dc);
  if (t == nullptr) return TRUE;
  PixelRect clip = t->clip;
  if (rect != nullptr) {
    const PixelRect r = ClientToSurface(*t, rect->left, rect->top, rect->right, rect->bottom);
    if ((options & ETO_OPAQUE) != 0) FillPixels(*t->surface, r, PixelOf(dc->bkColor));
    if ((options & ETO_CLIPPED) != 0) clip = r;
  }
  if (text != nullptr && count > 0) {
    DrawText(*dc, *t, clip, x, y, text, static_cast<int>(count), dx);
  }
  return TRUE;
}

BOOL TextOut(HDC hdc, INT x, INT y, LPCSTR text, INT count) {
  if (count < 0) return FALSE;
  return ExtTextOut(hdc, x, y, 0, nullptr, text, static_cast<UINT>(count), nullptr);
}

DWORD GetTextExtent(HDC hdc, LPCSTR text, INT count) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return 0;
  RealFont& font = RealizeFont(dc->font);
  const int width = text == nullptr || count <= 0 ? 0 : Advance(font, text, count);
  return MAKELONG(static_cast<WORD>(width), static_cast<WORD>(MetricsOf(font).height()));
}

namespace win16 {

TextInkReach InkReachOfText(HDC hdc) {
  const DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr) return {};
  const InkReach& reach = InkReachOf(RealizeFont(dc->font));
  return TextInkReach{reach.left, reach.right};
}

}  // namespace win16

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || metrics == nullptr) return FALSE;
  const FontMetrics& m = MetricsOf(RealizeFont(dc->font));
  *metrics = TEXTMETRIC{};
  metrics->tmHeight = static_cast<INT>(m.height());
  metrics->tmAscent = static_cast<INT>(m.ascent);
  metrics->tmDescent = static_cast<INT>(m.descent);
  metrics->tmInternalLeading = static_cast<INT>(m.internalLeading);
  metrics->tmAveCharWidth = static_cast<INT>(m.aveWidth);
  metrics->tmMaxCharWidth = static_cast<INT>(m.maxWidth);
  metrics->tmWeight = static_cast<INT>(m.weight);
  metrics->tmItalic = m.italic ? 1 : 0;
  metrics->tmUnderlined = m.underline ? 1 : 0;
  metrics->tmStruckOut = m.strikeOut ? 1 : 0;
  metrics->tmFirstChar = 0x20;
  metrics->tmLastChar = 0xFF;
  metrics->tmDefaultChar = 0x80;
  metrics->tmBreakChar = 0x20;
  metrics->tmPitchAndFamily = FF_SWISS | 0x06;  // variable pitch, outline font
  metrics->tmCharSet = ANSI_CHARSET;
  metrics->tmDigitizedAspectX = 96;
  metrics->tmDigitizedAspectY = 96;
  return TRUE;
}

BOOL GetCharWidth(HDC hdc, UINT first, UINT last, INT* widths) {
  using namespace win16;
  const DeviceContext* dc = FindDc(hdc);
  if (dc == nullptr || widths == nullptr || first > last || last > 0xFF) return FALSE;
  RealFont& font = RealizeFont(dc->font);
  AdvancesOf(font, static_cast<BYTE>(first), static_cast<BYTE>(last), widths);
  return TRUE;
}
