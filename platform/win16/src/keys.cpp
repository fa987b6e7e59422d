// The key-state table behind GetKeyState and GetAsyncKeyState, and the beep record. Each key
// has its down state, its toggled state (flipped by every press, as the keyboard driver does;
// it is what Caps Lock shows) and whether it went down since the last asynchronous look.
#include <array>
#include <cstddef>

#include "keys.h"
#include "win16/platform.h"
#include "win16/user.h"

namespace win16 {
namespace {

constexpr SHORT kDownBit = static_cast<SHORT>(0x8000);
constexpr SHORT kToggledBit = 0x0001;
constexpr SHORT kPressedSinceBit = 0x0001;

struct KeyState {
  bool down = false;
  bool toggled = false;
  bool pressedSinceAsync = false;
};

struct Keyboard {
  std::array<KeyState, 256> keys{};
  int32_t beeps = 0;
};

Keyboard& Board() {
  static Keyboard board;
  return board;
}

KeyState* Key(INT virtKey) {
  if (virtKey < 0 || virtKey > 0xFF) return nullptr;
  return &Board().keys[static_cast<size_t>(virtKey)];
}

}  // namespace

bool IsKeyDown(INT virtKey) {
  const KeyState* k = Key(virtKey);
  return k != nullptr && k->down;
}

bool IsKeyToggled(INT virtKey) {
  const KeyState* k = Key(virtKey);
  return k != nullptr && k->toggled;
}

void ResetKeysAndBeeps() {
  Board() = Keyboard{};
}

void SetKeyDown(INT virtKey, bool down) {
  KeyState* k = Key(virtKey);
  if (k == nullptr) return;
  if (down && !k->down) {
    k->toggled = !k->toggled;
    k->pressedSinceAsync = true;
  }
  k->down = down;
}

void SetKeyToggled(INT virtKey, bool toggled) {
  if (KeyState* k = Key(virtKey)) k->toggled = toggled;
}

int32_t BeepCount() {
  return Board().beeps;
}

}  // namespace win16

SHORT GetKeyState(INT virtKey) {
  const win16::KeyState* k = win16::Key(virtKey);
  if (k == nullptr) return 0;
  return static_cast<SHORT>((k->down ? win16::kDownBit : 0) |
                            (k->toggled ? win16::kToggledBit : 0));
}

SHORT GetAsyncKeyState(INT virtKey) {
  win16::KeyState* k = win16::Key(virtKey);
  if (k == nullptr) return 0;
  SHORT state = static_cast<SHORT>((k->down ? win16::kDownBit : 0) |
                                   (k->pressedSinceAsync ? win16::kPressedSinceBit : 0));
  k->pressedSinceAsync = false;
  return state;
}

void MessageBeep(UINT /*type*/) {
  ++win16::Board().beeps;
}
