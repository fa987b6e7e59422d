// The system caret. It starts hidden; each HideCaret needs its ShowCaret. While shown it blinks
// on the clock: on for one blink time from the moment it was shown or moved, then off for one,
// and so on. Its pixels are XORed over the window when a picture is taken.
#include "caret.h"

#include "gdi_state.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace win16 {
namespace {

constexpr UINT kDefaultBlinkTime = 530;
// Not looked up as an object: MaskAt gives this value a mid-grey mask, and CreateCaret searches
// for a bitmap only above it.
constexpr HBITMAP kGreyCaret = 1;
constexpr SHORT kBorderWidth = 1;

struct Caret {
  CaretState state;
  DWORD phaseStart = 0;  // when the caret last came on
};

Caret& TheCaret() {
  static Caret caret = [] {
    Caret c;
    c.state.blinkTime = kDefaultBlinkTime;
    return c;
  }();
  return caret;
}

LiveCounter gCaret("caret");

// A zero hwnd stands for whichever window owns the caret. With no caret the answer is false even
// for zero, so HideCaret and ShowCaret then change nothing.
bool OwnsCaret(HWND hwnd) {
  const Caret& c = TheCaret();
  return c.state.owner != 0 && (hwnd == 0 || hwnd == c.state.owner);
}

bool IsOn(const Caret& c) {
  if (c.state.owner == 0 || c.state.hideCount != 0) return false;
  // SetCaretBlinkTime stores whatever it is given, so a zero counts as 1 here to keep the division
  // defined.
  const UINT blink = c.state.blinkTime == 0 ? 1 : c.state.blinkTime;
  // With a blink time of 530, 0 to 529 elapsed gives 0 (on), 530 to 1059 gives 1 (off), and 1060
  // gives 2 (on again).
  return ((GetCurrentTime() - c.phaseStart) / blink) % 2 == 0;
}

// The caret's XOR mask at a point of the caret rectangle.
uint32_t MaskAt(const CaretState& s, int x, int y) {
  if (s.bitmap == 0) return 0x00FFFFFF;
  if (s.bitmap == kGreyCaret) return 0x00808080;
  const DisplayObject* b = FindDisplayObject(s.bitmap);
  // The caret's size was copied when it was made, but the bitmap is looked up again for each
  // pixel. If it has gone, or the point lies outside it, the solid mask is used instead of reading
  // past its pixels.
  if (b == nullptr || b->kind != DisplayKind::Bitmap || x >= b->width || y >= b->height) {
    return 0x00FFFFFF;
  }
  return b->pixels[static_cast<size_t>(y) * b->width + x];
}

}  // namespace

CaretState GetCaretState() {
  CaretState s = TheCaret().state;
  // Whether the caret is on depends on the clock, so it is worked out for the returned copy alone.
  s.on = IsOn(TheCaret());
  return s;
}

void OverlayCaret(HWND top, int left, int top_, Surface& copy) {
  const Caret& c = TheCaret();
  if (!IsOn(c)) return;
  Placement place;
  if (!PlaceWindow(c.state.owner, &place) || place.top != top) return;
  const int cx = place.originX + c.state.x;
  const int cy = place.originY + c.state.y;
  // The rectangle is in the top-level window's coordinates; subtracting left and top_ turns it
  // into the copy's. With cx at 110 and left at 100, the caret starts in column 10.
  const PixelRect area =
      Intersect(place.visible, PixelRect{cx, cy, cx + c.state.width, cy + c.state.height});
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      const int px = x - left;
      const int py = y - top_;
      if (px < 0 || py < 0 || px >= copy.width || py >= copy.height) continue;
      // The mask is taken from the caret's own corner, not the clipped area's, so a partly covered
      // caret shows the matching part of its bitmap.
      copy.pixels[static_cast<size_t>(py) * copy.width + px] ^= MaskAt(c.state, x - cx, y - cy);
    }
  }
}

void ForgetWindowCaret(HWND hwnd) {
  if (TheCaret().state.owner == hwnd) DestroyCaret();
}

}  // namespace win16

void CreateCaret(HWND hwnd, HBITMAP bitmap, INT width, INT height) {
  using namespace win16;
  if (!IsWindow(hwnd)) return;
  // The single caret is taken from whichever window had it, but only after the new window proved
  // valid, so a failed call leaves the old caret alone.
  DestroyCaret();
  CaretState& s = TheCaret().state;
  s.owner = hwnd;
  s.bitmap = bitmap;
  s.x = 0;
  s.y = 0;
  s.hideCount = 1;
  const DisplayObject* b = bitmap > kGreyCaret ? FindDisplayObject(bitmap) : nullptr;
  if (b != nullptr && b->kind == DisplayKind::Bitmap) {
    // A real bitmap sets the size, and the width and height passed in are ignored.
    s.width = static_cast<SHORT>(b->width);
    s.height = static_cast<SHORT>(b->height);
  } else {
    s.bitmap = bitmap == kGreyCaret ? kGreyCaret : 0;
    s.width = width > 0 ? width : kBorderWidth;
    s.height = height > 0 ? height : kBorderWidth;
  }
  gCaret.Add();
}

void DestroyCaret() {
  using namespace win16;
  CaretState& s = TheCaret().state;
  // Without this return, a call with no caret would take one off the live count that CreateCaret
  // never added.
  if (s.owner == 0) return;
  // The blink time outlives any one caret, so it is carried across the reset.
  const UINT blink = s.blinkTime;
  s = CaretState{};
  s.blinkTime = blink;
  gCaret.Remove();
}

void HideCaret(HWND hwnd) {
  if (!win16::OwnsCaret(hwnd)) return;
  ++win16::TheCaret().state.hideCount;
}

void ShowCaret(HWND hwnd) {
  using namespace win16;
  if (!OwnsCaret(hwnd)) return;
  Caret& c = TheCaret();
  // Surplus calls stop at zero, so they can't cancel a later HideCaret.
  if (c.state.hideCount == 0) return;
  // After CreateCaret and one HideCaret the count is 2: the first ShowCaret leaves it hidden at 1,
  // the second starts a fresh on phase.
  if (--c.state.hideCount == 0) c.phaseStart = GetCurrentTime();
}

void SetCaretPos(INT x, INT y) {
  using namespace win16;
  Caret& c = TheCaret();
  if (c.state.owner == 0) return;
  c.state.x = x;
  c.state.y = y;
  c.phaseStart = GetCurrentTime();  // a moved caret shows at once
}

void GetCaretPos(POINT* point) {
  if (point == nullptr) return;
  const win16::CaretState& s = win16::TheCaret().state;
  *point = POINT{s.x, s.y};
}

UINT GetCaretBlinkTime() {
  return win16::TheCaret().state.blinkTime;
}

void SetCaretBlinkTime(UINT ms) {
  win16::TheCaret().state.blinkTime = ms;
  win16::TheCaret().phaseStart = GetCurrentTime();
}
