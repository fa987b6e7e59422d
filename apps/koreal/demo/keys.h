// The window system's keys as the emulated keyboard's virtual keys: the keys with a fixed
// place by where they are, the keys that type by what the user's layout has on them, and the
// numeric keypad by Num Lock, as a PC keyboard driver gives them.
#pragma once

#include <SDL2/SDL_keyboard.h>

#include <optional>

#include "win16/types.h"

namespace koreal::demo {

struct VirtualKey {
  BYTE vk = 0;
  // A key that may type a character: its press waits to hear what the layout typed.
  bool types = false;
};

// The virtual key of a window-system key, or nothing for keys a Windows 3.x keyboard lacks
// (the logo keys, the menu key, media keys).
std::optional<VirtualKey> VirtualKeyOf(SDL_Keycode key, SDL_Scancode scan, bool numLock);

}  // namespace koreal::demo
