/*
 * Composes the emulated desktop into one pixel buffer and tells when it is out of date. Compose
 * records the draw count, the caret and the form stack, then copies the visible forms in from the
 * bottom up, so upper ones cover lower ones. Drawn and Changed compare the present state with that
 * record, which only Compose renews.
 */
#include "demo/screen.h"

#include <algorithm>

#include "win16/user.h"

namespace koreal::demo {
namespace {

constexpr COLORREF kDesktop = 0x80000001;  // the system colour of the desktop
constexpr int kEmptyScreen = 64;           // the screen's size while no form is shown

}  // namespace

std::vector<EmulatedScreen::Placed> EmulatedScreen::Stack(const std::vector<HWND>& forms) {
  std::vector<Placed> stack;
  if (forms.empty()) return stack;
  for (HWND w = GetWindow(forms.front(), GW_HWNDLAST); w != 0; w = GetWindow(w, GW_HWNDPREV)) {
    if (std::find(forms.begin(), forms.end(), w) == forms.end()) continue;
    // Hidden forms stay in the list, so that showing or hiding one makes the stacks differ.
    Placed p{w, RECT{}, IsWindowVisible(w) != FALSE};
    GetWindowRect(w, &p.rect);
    stack.push_back(p);
  }
  return stack;
}

bool EmulatedScreen::SameCaret(const win16::CaretState& a, const win16::CaretState& b) {
  return a.owner == b.owner && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height && a.on == b.on;
}

bool EmulatedScreen::Drawn() const {
  return win16::DrawCount() != drawCount_ || !SameCaret(win16::GetCaretState(), caret_);
}

bool EmulatedScreen::Changed(const std::vector<HWND>& forms) const {
  // The cheap test comes first and spares the walk over the windows.
  return Drawn() || Stack(forms) != placed_;
}

void EmulatedScreen::Compose(const std::vector<HWND>& forms) {
  // Noted before the capture, so that anything drawn after this point still counts as new.
  drawCount_ = win16::DrawCount();
  caret_ = win16::GetCaretState();
  placed_ = Stack(forms);
  int w = 0;
  int h = 0;
  for (const Placed& p : placed_) {
    if (!p.visible) continue;
    // Measured from the origin: a form from 10 to 210 needs a width of 210.
    w = std::max<int>(w, p.rect.right);
    h = std::max<int>(h, p.rect.bottom);
  }
  width_ = w > 0 ? w : kEmptyScreen;
  height_ = h > 0 ? h : kEmptyScreen;
  pixels_.assign(static_cast<size_t>(width_) * height_, win16::PixelOfColor(kDesktop));
  for (const Placed& p : placed_) {
    if (p.visible) Place(win16::CaptureWindow(p.hwnd), p.rect.left, p.rect.top);
  }
}

// A form's picture at its place, cut to the screen, a row at a time.
void EmulatedScreen::Place(const win16::Picture& picture, int left, int top) {
  // With left = -5 the copy starts at picture column 5, which lands on screen column 0.
  const int x0 = std::max(0, -left);
  const int x1 = std::min(picture.width, width_ - left);
  const int y0 = std::max(0, -top);
  const int y1 = std::min(picture.height, height_ - top);
  if (x1 <= x0) return;
  for (int y = y0; y < y1; ++y) {
    const uint32_t* from = picture.pixels.data() + static_cast<size_t>(y) * picture.width + x0;
    uint32_t* to = pixels_.data() + static_cast<size_t>(y + top) * width_ + (x0 + left);
    std::copy_n(from, x1 - x0, to);
  }
}

}  // namespace koreal::demo
