/*
 * Maps one SDL key to a virtual key by trying constant tables and ranges in a fixed order, where
 * the first match wins. Function keys, the placed keys and the keypad go by scancode; what is left
 * goes first by the character in the keycode, then by the US position. The result also says
 * whether the key may type a character. No state is kept between calls: Num Lock comes in as an
 * argument, and a key that no step knows gives nullopt.
 */
#include "demo/keys.h"

#include "win16/user.h"

namespace koreal::demo {
namespace {

constexpr BYTE kVkClear = 0x0C;
constexpr BYTE kVkPause = 0x13;
constexpr BYTE kVkSnapshot = 0x2C;
// The keypad table adds the digit to this code, so keypad 5 is 0x65. The ten codes run without a
// gap to 0x69, just below kVkMultiply.
constexpr BYTE kVkNumpad0 = 0x60;
constexpr BYTE kVkMultiply = 0x6A;
constexpr BYTE kVkAdd = 0x6B;
constexpr BYTE kVkSubtract = 0x6D;
constexpr BYTE kVkDecimal = 0x6E;
constexpr BYTE kVkDivide = 0x6F;
constexpr BYTE kVkNumLock = 0x90;
constexpr BYTE kVkScroll = 0x91;
constexpr BYTE kVkOem102 = 0xE2;

// Several scancodes may share one virtual key, as both Shift keys do, but a second row for the
// same scancode would never be reached.
struct ScanKey {
  SDL_Scancode scan;
  BYTE vk;
};

// Keys that mean the same on every layout, by their place.
constexpr ScanKey kPlacedKeys[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_PRINTSCREEN, kVkSnapshot},
    {SDL_SCANCODE_SCROLLLOCK, kVkScroll},
    {SDL_SCANCODE_PAUSE, kVkPause},
    {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_END, VK_END},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},
    {SDL_SCANCODE_LEFT, VK_LEFT},
    {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_NUMLOCKCLEAR, kVkNumLock},
    {SDL_SCANCODE_LCTRL, VK_CONTROL},
    {SDL_SCANCODE_RCTRL, VK_CONTROL},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LALT, VK_MENU},
    {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
};

// The keypad's operators type with Num Lock on or off.
constexpr ScanKey kKeypadOperators[] = {
    {SDL_SCANCODE_KP_DIVIDE, kVkDivide},
    {SDL_SCANCODE_KP_MULTIPLY, kVkMultiply},
    {SDL_SCANCODE_KP_MINUS, kVkSubtract},
    {SDL_SCANCODE_KP_PLUS, kVkAdd},
};

struct KeypadKey {
  SDL_Scancode scan;
  BYTE numLockOn;   // types a digit or the decimal character
  BYTE numLockOff;  // moves or edits
};

// Keypad 7 gives 0x67 and may type with Num Lock on, and gives VK_HOME and types nothing with it
// off.
constexpr KeypadKey kKeypad[] = {
    {SDL_SCANCODE_KP_0, kVkNumpad0, VK_INSERT},      {SDL_SCANCODE_KP_1, kVkNumpad0 + 1, VK_END},
    {SDL_SCANCODE_KP_2, kVkNumpad0 + 2, VK_DOWN},    {SDL_SCANCODE_KP_3, kVkNumpad0 + 3, VK_NEXT},
    {SDL_SCANCODE_KP_4, kVkNumpad0 + 4, VK_LEFT},    {SDL_SCANCODE_KP_5, kVkNumpad0 + 5, kVkClear},
    {SDL_SCANCODE_KP_6, kVkNumpad0 + 6, VK_RIGHT},   {SDL_SCANCODE_KP_7, kVkNumpad0 + 7, VK_HOME},
    {SDL_SCANCODE_KP_8, kVkNumpad0 + 8, VK_UP},      {SDL_SCANCODE_KP_9, kVkNumpad0 + 9, VK_PRIOR},
    {SDL_SCANCODE_KP_PERIOD, kVkDecimal, VK_DELETE},
};

// Two characters may name one key: '=' and '+' both give 0xBB, so a layout with an unshifted plus
// finds the same key.
struct CharKey {
  char c;
  BYTE vk;
};

// The keys that type punctuation, by the character the user's layout has on them unshifted.
constexpr CharKey kPunctuation[] = {
    {'-', 0xBD}, {'=', 0xBB},  {'+', 0xBB}, {',', 0xBC}, {'.', 0xBE}, {'/', 0xBF},
    {';', 0xBA}, {'\'', 0xDE}, {'`', 0xC0}, {'[', 0xDB}, {']', 0xDD}, {'\\', 0xDC},
};

// A typing key whose character the US keyboard does not have unshifted, by its place on the
// US keyboard.
constexpr ScanKey kUsPlaces[] = {
    {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_NONUSHASH, 0xDC},
    {SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_GRAVE, 0xC0},
    {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_NONUSBACKSLASH, kVkOem102},
};

// SDL's keycode for a letter key is the lower-case character, while virtual keys use the capital's
// code: 'q' (0x71) becomes 0x51. An unshifted character outside these sets, such as a German
// u-umlaut, gives nullopt and is left to TypingKeyByPlace.
std::optional<BYTE> TypingKeyByCharacter(SDL_Keycode key) {
  if (key >= 'a' && key <= 'z') return static_cast<BYTE>(key - 'a' + 'A');
  if (key >= '0' && key <= '9') return static_cast<BYTE>(key);
  if (key == ' ') return static_cast<BYTE>(VK_SPACE);
  for (const CharKey& k : kPunctuation) {
    if (key == k.c) return k.vk;
  }
  return std::nullopt;
}

// The fallback for keys whose character says nothing useful. On a French layout the first digit
// key has '&' unshifted, which no character rule knows, and its place gives '1'.
std::optional<BYTE> TypingKeyByPlace(SDL_Scancode scan) {
  if (scan >= SDL_SCANCODE_A && scan <= SDL_SCANCODE_Z) {
    return static_cast<BYTE>('A' + (scan - SDL_SCANCODE_A));
  }
  if (scan >= SDL_SCANCODE_1 && scan <= SDL_SCANCODE_9) {
    return static_cast<BYTE>('1' + (scan - SDL_SCANCODE_1));
  }
  // SDL's scancodes put 0 after 9, while the character codes start with '0', so it cannot join the
  // range above.
  if (scan == SDL_SCANCODE_0) return static_cast<BYTE>('0');
  if (scan == SDL_SCANCODE_SPACE) return static_cast<BYTE>(VK_SPACE);
  for (const ScanKey& k : kUsPlaces) {
    if (scan == k.scan) return k.vk;
  }
  return std::nullopt;
}

}  // namespace

std::optional<VirtualKey> VirtualKeyOf(SDL_Keycode key, SDL_Scancode scan, bool numLock) {
  if (scan >= SDL_SCANCODE_F1 && scan <= SDL_SCANCODE_F12) {
    return VirtualKey{static_cast<BYTE>(VK_F1 + (scan - SDL_SCANCODE_F1)), false};
  }
  for (const ScanKey& k : kPlacedKeys) {
    if (scan == k.scan) return VirtualKey{k.vk, false};
  }
  for (const ScanKey& k : kKeypadOperators) {
    if (scan == k.scan) return VirtualKey{k.vk, true};
  }
  for (const KeypadKey& k : kKeypad) {
    if (scan != k.scan) continue;
    return numLock ? VirtualKey{k.numLockOn, true} : VirtualKey{k.numLockOff, false};
  }
  // The character must be asked before the place. On a German layout the key at the US Y position
  // carries 'z' and has to give 'Z'; by place it would give 'Y'.
  if (std::optional<BYTE> vk = TypingKeyByCharacter(key)) return VirtualKey{*vk, true};
  if (std::optional<BYTE> vk = TypingKeyByPlace(scan)) return VirtualKey{*vk, true};
  return std::nullopt;
}

}  // namespace koreal::demo
