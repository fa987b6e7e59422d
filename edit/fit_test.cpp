// The fit test of an insertion while AutoHScroll is off: the text may not scroll, so a digit
// that would reach past the visible text area is refused. The widest character of the device
// context's own font (the system font: the control's font is not selected into it) stands for
// the digit to come; the character positions and the text area are in the same pixels.
#include "contracts/display_runtime.h"
#include "edit/char_steps.h"
#include "edit/edit_record.h"
#include "win16/gdi.h"
#include "win16/kernel.h"
#include "win16/user.h"

namespace {

constexpr SHORT kSpinLeft = 1;
constexpr SHORT kSpinRight = 2;

// The width in which the text may show: the window's text area less the widest character and
// the spin buttons' column.
SHORT AvailableWidth(const RealInputData* rec, HWND hwnd, SHORT maxCharWidth) {
  RECT area{};
  GetWindowRect(hwnd, &area);
  // The same text area as the drawing lays out: in by the bevel, the border and the indent.
  const FARPTR areaFar = MapLS(&area, sizeof area);
  KOADJUSTDISPLAYRECT(areaFar, rec->BevelStyle, rec->BevelSize, DisplayInset(*rec));
  UnMapLS(areaFar);
  area.right = static_cast<SHORT>(area.right - maxCharWidth);
  if (rec->Spin == kSpinLeft) area.left = static_cast<SHORT>(area.left + rec->SpinWidth);
  if (rec->Spin == kSpinRight) area.right = static_cast<SHORT>(area.right - rec->SpinWidth);
  return static_cast<SHORT>(area.right - area.left);
}

}  // namespace

bool DigitFits(HCTL hctl, HWND hwnd, HDC hdc) {
  TEXTMETRIC metrics{};
  GetTextMetrics(hdc, &metrics);
  // The character positions must describe the text as it is now.
  TXTUPDATETEXTPOSITION(hwnd, hctl);
  const RealInputData* rec = DerefRecord(hctl);
  const SHORT available = AvailableWidth(rec, hwnd, metrics.tmMaxCharWidth);
  const auto* block = reinterpret_cast<const TextBlock*>(TextBuffer(rec));
  const LONG caret = rec->SelStart;
  if (block->CharPositions[caret] > available) return false;
  return caret == 0 || block->CharPositions[caret - 1] <= available;
}
