// The emulated screen: the desktop with the forms on it as their surfaces show them, the caret
// included, composed into one picture for the window, and only when something changed.
#pragma once

#include <cstdint>
#include <vector>

#include "win16/display.h"
#include "win16/types.h"

namespace koreal::demo {

class EmulatedScreen {
 public:
  // Whether the picture differs from the last one composed: something drew, the caret moved
  // or blinked, a form came, went, moved or changed size.
  bool Changed(const std::vector<HWND>& forms) const;
  // The part of Changed that needs no look at the forms: something drew, the caret moved or
  // blinked.
  bool Drawn() const;
  void Compose(const std::vector<HWND>& forms);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint32_t>& pixels() const { return pixels_; }

 private:
  struct Placed {
    HWND hwnd;
    RECT rect;
    bool visible;
    bool operator==(const Placed& o) const {
      return hwnd == o.hwnd && rect.left == o.rect.left && rect.top == o.rect.top &&
             rect.right == o.rect.right && rect.bottom == o.rect.bottom && visible == o.visible;
    }
  };
  // The forms bottom to top, as the screen stacks them.
  static std::vector<Placed> Stack(const std::vector<HWND>& forms);
  static bool SameCaret(const win16::CaretState& a, const win16::CaretState& b);
  void Place(const win16::Picture& picture, int left, int top);

  std::vector<uint32_t> pixels_;
  int width_ = 0;
  int height_ = 0;
  uint64_t drawCount_ = ~uint64_t{0};
  win16::CaretState caret_;
  std::vector<Placed> placed_;
};

}  // namespace koreal::demo
