// The window system's keys as the emulated keyboard's virtual keys.
#include <gtest/gtest.h>

#include "demo/keys.h"
#include "win16/user.h"

namespace {

using koreal::demo::VirtualKeyOf;

// Checks how an SDL key becomes a virtual key and a flag for whether it types. Each row of the
// table gives the keycode, the scancode and the Num Lock state, so the result does not depend on
// the keyboard of the machine running the test. One parameterized test calls VirtualKeyOf for a
// row and compares either both fields of the answer or the absence of one.
struct KeyCase {
  const char* what;
  SDL_Keycode key;
  SDL_Scancode scan;
  bool numLock;
  int vk;  // -1: no key of a Windows 3.x keyboard
  // Set for keys that give a character. The same keypad key changes with Num Lock: 4 types when it
  // is on and is VK_LEFT, typing nothing, when it is off. Enter and Backspace count as not typing.
  bool types;
};

// GoogleTest finds this by the argument's type, so it has to stay in KeyCase's namespace; a
// failing row is then named by its description.
void PrintTo(const KeyCase& k, std::ostream* os) {
  *os << k.what;
}

class VirtualKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(VirtualKeys, AreThoseAPcKeyboardDriverGives) {
  const KeyCase& k = GetParam();
  const auto vk = VirtualKeyOf(k.key, k.scan, k.numLock);
  // For a key with no counterpart the answer must be empty, and the row's types value is not
  // looked at.
  if (k.vk < 0) {
    EXPECT_FALSE(vk.has_value());
    return;
  }
  ASSERT_TRUE(vk.has_value());
  EXPECT_EQ(vk->vk, k.vk);
  EXPECT_EQ(vk->types, k.types);
}

// The keycode goes before the place: SDLK_z on the scancode of Y gives 'Z', and minus on the
// scancode of slash gives 0xBD. Only 0xE4, which has no virtual key of its own, falls back to its
// scancode and gives 0xDE.
INSTANTIATE_TEST_SUITE_P(
    Table, VirtualKeys,
    testing::Values(
        KeyCase{"a letter", SDLK_a, SDL_SCANCODE_A, true, 'A', true},
        KeyCase{"a letter where the layout has it (Z on a German Y key)", SDLK_z, SDL_SCANCODE_Y,
                true, 'Z', true},
        KeyCase{"a digit", SDLK_7, SDL_SCANCODE_7, true, '7', true},
        KeyCase{"the minus key", SDLK_MINUS, SDL_SCANCODE_SLASH, true, 0xBD, true},
        KeyCase{"a German plus key", SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, true, 0xBB, true},
        KeyCase{"a key typing a letter the US keyboard lacks, by its place", 0xE4,
                SDL_SCANCODE_APOSTROPHE, true, 0xDE, true},
        KeyCase{"the keypad's 4 with Num Lock on", SDLK_KP_4, SDL_SCANCODE_KP_4, true, 0x64, true},
        KeyCase{"the keypad's 4 with Num Lock off", SDLK_KP_4, SDL_SCANCODE_KP_4, false, VK_LEFT,
                false},
        KeyCase{"the keypad's 7 with Num Lock off", SDLK_KP_7, SDL_SCANCODE_KP_7, false, VK_HOME,
                false},
        KeyCase{"the keypad's 1 with Num Lock off", SDLK_KP_1, SDL_SCANCODE_KP_1, false, VK_END,
                false},
        KeyCase{"the keypad's decimal key with Num Lock on", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD,
                true, 0x6E, true},
        KeyCase{"the keypad's decimal key with Num Lock off", SDLK_KP_PERIOD,
                SDL_SCANCODE_KP_PERIOD, false, VK_DELETE, false},
        KeyCase{"the keypad's minus, either way", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, false, 0x6D,
                true},
        KeyCase{"the keypad's Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, true, VK_RETURN, false},
        KeyCase{"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true, VK_BACK, false},
        KeyCase{"the right Shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, true, VK_SHIFT, false},
        KeyCase{"the right Alt", SDLK_RALT, SDL_SCANCODE_RALT, true, VK_MENU, false},
        KeyCase{"F12", SDLK_F12, SDL_SCANCODE_F12, true, VK_F1 + 11, false},
        KeyCase{"the space bar", SDLK_SPACE, SDL_SCANCODE_SPACE, true, VK_SPACE, true},
        KeyCase{"the logo key, which Windows 3.x had not", SDLK_LGUI, SDL_SCANCODE_LGUI, true, -1,
                false}));

}  // namespace
