// GTXTDRAWBUTN: the whole control, back to front: fill and border, bevel, spin buttons, text
// with its relief, the selection, and the caret's place.
#include <algorithm>

#include "colors.h"
#include "layout.h"
#include "paint_tools.h"
#include "record.h"
#include "standing_frame.h"
#include "standing_text.h"
#include "visible_run.h"
#include "win16/display.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace korun {
namespace {

constexpr SHORT kCornerDiameter = 8;

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void DrawFrame(Painter& painter, const RealInputData& data, const Layout& l) {
  const HDC hdc = painter.hdc();
  const COLORREF fill = ResolveColor(data.FillColor);
  const COLORREF border = ResolveColor(data.BorderColor);
  const RECT& c = l.client;
  if (data.BorderStyle == 2) {
    // The corners outside the rounded frame show the form's background.
    painter.Fill(c, GetSysColor(COLOR_WINDOW));
    HPEN pen = CreatePen(PS_SOLID, 1, border);
    HBRUSH brush = CreateSolidBrush(fill);
    HGDIOBJ oldPen = SelectObject(hdc, pen);
    HGDIOBJ oldBrush = SelectObject(hdc, brush);
    RoundRect(hdc, c.left, c.top, c.right, c.bottom, kCornerDiameter, kCornerDiameter);
    SelectObject(hdc, oldBrush);
    SelectObject(hdc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
    return;
  }
  // Each pixel is drawn once: the border's ring, then the fill inside it except where a spin
  // button will cover it, since every button covers each pixel of its own.
  const bool ring = data.BorderStyle == 1;
  if (ring) painter.Edges(c, 1, border, border);
  const RECT area = ring ? InsetRect(c, 1) : c;
  const bool up = SpinButtonDrawn(l.spinUp);
  const bool down = SpinButtonDrawn(l.spinDown);
  if (l.spinWidth == 0 || !(up || down) || !SameRect(area, l.inner)) {
    painter.Fill(area, fill);
    return;
  }
  painter.Fill(l.field, fill);
  if (!up) painter.Fill(l.spinUp, fill);
  if (!down) painter.Fill(l.spinDown, fill);
}

void DrawBevel(Painter& painter, const RealInputData& data, const RECT& field) {
  const int size = BevelWidth(data.BevelStyle, data.BevelSize);
  if (size == 0) return;
  const COLORREF light = ResolveColor(data.LightColor);
  const COLORREF shadow = ResolveColor(data.ShadowColor);
  switch (data.BevelStyle) {
    case 1:  // raised: lit from the top left
      painter.Edges(field, size, light, shadow);
      break;
    case 2: {  // chiselled: a lowered groove outside, a raised ridge inside
      const int outer = (size + 1) / 2;
      painter.Edges(field, outer, shadow, light);
      painter.Edges(InsetRect(field, outer), size - outer, light, shadow);
      break;
    }
    case 3:  // a shadow cast to the right and below
      painter.Band(field, Side::Right, size, shadow);
      painter.Band(field, Side::Bottom, size, shadow);
      break;
    case 4:  // a shadow cast to the left and below
      painter.Band(field, Side::Left, size, shadow);
      painter.Band(field, Side::Bottom, size, shadow);
      break;
    default:  // lowered: the light falls on the far edges
      painter.Edges(field, size, shadow, light);
      break;
  }
}

// One spin button: a framed button face with an arrow, sunk while pressed.
// Every pixel of the button's rectangle is drawn, so nothing need be filled under it first.
void DrawSpinButton(Painter& painter, const RECT& r, bool up, bool pressed) {
  if (!SpinButtonDrawn(r)) return;
  const COLORREF faceColor = GetSysColor(COLOR_BTNFACE);
  const COLORREF frame = GetSysColor(COLOR_WINDOWFRAME);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const RECT face = InsetRect(r, 1);
  if (pressed) {
    // Sunk: the shadow along the top and the left of the face only, the rest face colour.
    painter.Fill(r, faceColor);
    painter.Edges(r, 1, frame, frame);
    painter.Band(face, Side::Top, 1, shadow);
    painter.Band(face, Side::Left, 1, shadow);
  } else {
    // Raised: the frame's colour under the whole button, the shadow under the whole face, then
    // the light along the top and the left of the face and the face colour within: fewer,
    // larger fills than rings of four lines, and the same pixels. The shadow keeps the far
    // corners, and all of a face one pixel high or wide, as its bands drawn last would.
    painter.Fill(r, frame);
    painter.Fill(face, shadow);
    const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
    if (face.bottom - face.top >= 2) {
      painter.Fill(face.left, face.top, face.right - 1, face.top + 1, light);
    }
    if (face.right - face.left >= 2) {
      painter.Fill(face.left, face.top, face.left + 1, face.bottom - 1, light);
    }
    painter.Fill(InsetRect(face, 1), faceColor);
  }
  // The arrow: a triangle as high as a third of the smaller side, shifted with the press.
  const int w = face.right - face.left;
  const int h = face.bottom - face.top;
  const int rows = std::max(1, std::min(w / 2, h) / 2);
  const int shift = pressed ? 1 : 0;
  const int cx = face.left + w / 2 + shift - (w % 2 == 0 ? 1 : 0);
  const int top = face.top + (h - rows) / 2 + shift;
  const COLORREF ink = GetSysColor(COLOR_BTNTEXT);
  for (int k = 0; k < rows; ++k) {
    const int half = up ? k : rows - 1 - k;
    painter.Fill(cx - half, top + k, cx + half + 1 + (w % 2 == 0 ? 1 : 0), top + k + 1, ink);
  }
}

void DrawSpinButtons(Painter& painter, const RealInputData& data, const Layout& l) {
  if (l.spinWidth == 0) return;
  DrawSpinButton(painter, l.spinUp, true, data.SpinState == 2);
  DrawSpinButton(painter, l.spinDown, false, data.SpinState == 3);
}

// The part of the text that can show, drawn with boundary 0 at (x, y) and clipped to the text
// area.
void DrawTextAt(HDC hdc, const TextBlock& block, const Layout& l, size_t length,
                const win16::TextInkReach& reach, int x, int y) {
  const TextRun run = VisibleRun(block, length, x, l.textArea, reach);
  if (run.count == 0) return;
  ExtTextOut(hdc, static_cast<INT>(run.x), static_cast<INT>(y), ETO_CLIPPED, &l.textArea,
             block.Text + run.first, static_cast<UINT>(run.count), nullptr);
}

// The relief: copies in the light and shadow colours behind the text, offset by one pixel,
// or two for the styles with more shading.
void DrawRelief(HDC hdc, const RealInputData& data, const TextBlock& block, const Layout& l,
                size_t length, const win16::TextInkReach& reach) {
  if (data.FontStyle < 1 || data.FontStyle > 4) return;
  const bool raised = data.FontStyle <= 2;
  const bool more = data.FontStyle == 2 || data.FontStyle == 4;
  const COLORREF upperLeft = ResolveColor(raised ? data.LightColor : data.ShadowColor);
  const COLORREF lowerRight = ResolveColor(raised ? data.ShadowColor : data.LightColor);
  const int far = more ? 2 : 1;
  SetTextColor(hdc, raised ? lowerRight : upperLeft);
  for (int d = far; d >= 1; --d) {
    const int dx = raised ? d : -d;
    DrawTextAt(hdc, block, l, length, reach, l.textX + dx, l.textY + dx);
  }
  SetTextColor(hdc, raised ? upperLeft : lowerRight);
  const int back = raised ? -1 : 1;
  DrawTextAt(hdc, block, l, length, reach, l.textX + back, l.textY + back);
}

// The text, of which only the part in the text area is handed to the GDI: a text wider than
// the area costs what shows of it. A text that fits whole needs no look at the font's reach.
void DrawText(HDC hdc, const RealInputData& data, const TextBlock& block, const Layout& l) {
  const size_t length = TextLength(block);
  if (length == 0) return;
  const INT oldMode = SetBkMode(hdc, TRANSPARENT);
  const bool fits =
      l.textX >= l.textArea.left && l.textX + block.CharPositions[length] <= l.textArea.right;
  const win16::TextInkReach reach =
      fits ? win16::TextInkReach{0x4000, 0x4000} : win16::InkReachOfText(hdc);
  DrawRelief(hdc, data, block, l, length, reach);
  SetTextColor(hdc, ResolveColor(data.TextColor));
  DrawTextAt(hdc, block, l, length, reach, l.textX, l.textY);
  SetBkMode(hdc, oldMode);
}

void ShowSelection(HDC hdc, const RealInputData& data, const TextBlock& block, const Layout& l) {
  if (data.HasFocus == 0 || data.SelLength == 0) return;
  const auto length = static_cast<LONG>(TextLength(block));
  const LONG a = std::clamp<LONG>(LONG{data.SelStart}, 0, length);
  const LONG b = std::clamp<LONG>(data.SelStart + data.SelLength, 0, length);
  const RECT span{static_cast<SHORT>(l.textX + block.CharPositions[std::min(a, b)]), l.textY,
                  static_cast<SHORT>(l.textX + block.CharPositions[std::max(a, b)]),
                  static_cast<SHORT>(l.textY + l.lineHeight)};
  const RECT shown{std::max(span.left, l.textArea.left), std::max(span.top, l.textArea.top),
                   std::min(span.right, l.textArea.right),
                   std::min(span.bottom, l.textArea.bottom)};
  if (shown.right > shown.left && shown.bottom > shown.top) InvertRect(hdc, &shown);
}

// Moves this window's caret to the boundary at SelStart. A block caret starts at the boundary;
// an arrow points at it from below or above.
void PlaceCaret(HWND hwnd, const RealInputData& data, const TextBlock& block, const Layout& l) {
  const win16::CaretState caret = win16::GetCaretState();
  if (caret.owner != hwnd) return;
  const auto length = static_cast<LONG>(TextLength(block));
  const LONG at = std::clamp<LONG>(LONG{data.SelStart}, 0, length);
  int x = l.textX + block.CharPositions[at];
  if (data.CaretStyle == 1 || data.CaretStyle == 2) x -= caret.width / 2;
  int y = l.textY + (l.lineHeight - caret.height) / 2;
  if (data.CaretVAlign == 1) y = l.textY + l.lineHeight;
  if (data.CaretVAlign == 2) y = l.textY - caret.height;
  SetCaretPos(x, y);
}

}  // namespace
}  // namespace korun

KORUN_API void GTXTDRAWBUTN(HWND hwnd, HCTL hctl, HDC hdc) {
  using namespace korun;
  RealInputData* data = RecordOf(hctl);
  if (data == nullptr || hdc == 0) return;
  TextBlock* block = TextBlockOf(*data);
  if (block == nullptr) return;
  const HFONT previous = SelectControlFont(hdc, *data);
  const COLORREF oldText = GetTextColor(hdc);
  const COLORREF oldBack = GetBkColor(hdc);
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  MeasureText(hdc, *block);
  RECT client{};
  GetClientRect(hwnd, &client);
  const Layout l = LayOut(*data, *block, client, tm.tmHeight);
  StoreSpinGeometry(*data, l);
  Painter painter(hdc);
  // What lies outside the text area is drawn again only when it may not stand as it was drawn.
  const win16::DrawingStamp before = win16::StampOfDrawing(hdc);
  const FrameLook look = FrameLookOf(before.window, *data, l);
  const Standing standing = FrameStands(*block, look, before);
  const TextLook text = TextLookOf(tm, *data, *block, l);
  const bool textStood = standing.frame && TextStands(*block, text);
  if (!standing.frame) {
    DrawFrame(painter, *data, l);
    DrawBevel(painter, *data, l.field);
    DrawSpinButtons(painter, *data, l);
  } else {
    if (l.spinWidth != 0 && !standing.upButton) {
      DrawSpinButton(painter, l.spinUp, true, data->SpinState == 2);
    }
    if (l.spinWidth != 0 && !standing.downButton) {
      DrawSpinButton(painter, l.spinDown, false, data->SpinState == 3);
    }
    if (!textStood) painter.Fill(l.textArea, look.fill);
  }
  if (!textStood) {
    DrawText(hdc, *data, *block, l);
    ShowSelection(hdc, *data, *block, l);
  }
  // Through a clip that leaves out part of the window, what stands afterwards is only what
  // stood before: a spin button drawn again through it may have been cut away.
  const bool allStood = standing.frame && standing.upButton && standing.downButton;
  KeepFrame(*block, look, before.whole || allStood, win16::StampOfDrawing(hdc));
  KeepText(*block, text, before.whole || textStood);
  PlaceCaret(hwnd, *data, *block, l);
  SetTextColor(hdc, oldText);
  SetBkColor(hdc, oldBack);
  SelectObject(hdc, previous);
}
