// The text layout as the control asks for it: the character positions after a change, the
// character boundary under a click, and the text area inside a rectangle.
#include <algorithm>

#include "layout.h"
#include "record.h"
#include "win16/paint.h"
#include "win16/user.h"

KORUN_API void TXTUPDATETEXTPOSITION(HWND hwnd, HCTL hctl) {
  RealInputData* data = korun::RecordOf(hctl);
  if (data == nullptr) return;
  TextBlock* block = korun::TextBlockOf(*data);
  if (block == nullptr) return;
  HDC hdc = GetDC(hwnd);
  if (hdc == 0) return;
  const HFONT previous = korun::SelectControlFont(hdc, *data);
  TEXTMETRIC tm{};
  GetTextMetrics(hdc, &tm);
  korun::MeasureText(hdc, *block);
  RECT client{};
  GetClientRect(hwnd, &client);
  // The fit test of character entry reads SpinWidth right after this, drawn or not.
  korun::StoreSpinGeometry(*data, korun::LayOut(*data, *block, client, tm.tmHeight));
  SelectObject(hdc, previous);
  ReleaseDC(hwnd, hdc);
}

KORUN_API LONG TXTWHICHCHAR(HCTL hctl, SHORT x) {
  const RealInputData* data = korun::RecordOf(hctl);
  if (data == nullptr) return 0;
  const TextBlock* block = korun::TextBlockOf(*data);
  if (block == nullptr) return 0;
  const size_t length = korun::TextLength(*block);
  const int offset = x - korun::PlacementOf(*data).originX;
  if (offset <= 0) return 0;
  if (offset >= block->CharPositions[length]) return static_cast<LONG>(length);
  // The first boundary at or right of the point, then whichever of it and the one before
  // lies nearer; a point exactly halfway goes to the left boundary.
  const SHORT* begin = block->CharPositions;
  const SHORT* at = std::lower_bound(begin, begin + length + 1, offset);
  size_t i = static_cast<size_t>(at - begin);
  if (i > 0 && offset - begin[i - 1] <= begin[i] - offset) --i;
  return static_cast<LONG>(i);
}

KORUN_API void KOADJUSTDISPLAYRECT(FARPTR lpRect, SHORT bevelStyle, SHORT bevelSize, SHORT inset) {
  auto* rect = static_cast<RECT*>(win16::MapWrite(lpRect, sizeof(RECT)));
  if (rect == nullptr) return;
  // An inset below 0 would widen the rectangle past the control; DisplayInset gives none.
  *rect =
      korun::InsetRect(*rect, korun::BevelWidth(bevelStyle, bevelSize) + std::max<int>(inset, 0));
}
