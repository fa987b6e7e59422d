// TranslateMessage: the character a US keyboard gives for a key, from the key-state table's
// Shift, Ctrl and Caps Lock, unless the user's own keyboard layout said what the press typed.
// Alt turns WM_SYSKEYDOWN into WM_SYSCHAR of the same character.
#include "keys.h"
#include "queue.h"
#include "win16/input.h"
#include "win16/user.h"

namespace win16 {
namespace {

constexpr int kNoChar = -1;

struct KeyChars {
  BYTE vk;
  char plain;
  char shifted;
};

// Keys whose character depends on Shift only (Caps Lock changes letters alone).
constexpr KeyChars kShiftKeys[] = {
    {'0', '0', ')'},
    {'1', '1', '!'},
    {'2', '2', '@'},
    {'3', '3', '#'},
    {'4', '4', '$'},
    {'5', '5', '%'},
    {'6', '6', '^'},
    {'7', '7', '&'},
    {'8', '8', '*'},
    {'9', '9', '('},
    {0x20, ' ', ' '},
    {0xBA, ';', ':'},
    {0xBB, '=', '+'},
    {0xBC, ',', '<'},
    {0xBD, '-', '_'},
    {0xBE, '.', '>'},
    {0xBF, '/', '?'},
    {0xC0, '`', '~'},
    {0xDB, '[', '{'},
    {0xDC, '\\', '|'},
    {0xDD, ']', '}'},
    {0xDE, '\'', '"'},
    // The numeric keypad with Num Lock on, and its operators.
    {0x60, '0', '0'},
    {0x61, '1', '1'},
    {0x62, '2', '2'},
    {0x63, '3', '3'},
    {0x64, '4', '4'},
    {0x65, '5', '5'},
    {0x66, '6', '6'},
    {0x67, '7', '7'},
    {0x68, '8', '8'},
    {0x69, '9', '9'},
    {0x6A, '*', '*'},
    {0x6B, '+', '+'},
    {0x6D, '-', '-'},
    {0x6E, '.', '.'},
    {0x6F, '/', '/'},
};

struct ControlChar {
  BYTE vk;
  char plain;
  char withCtrl;  // 0: no character with Ctrl
};

// Keys whose character Ctrl keeps or changes: the control keys, the space bar and the brackets.
constexpr ControlChar kControlKeys[] = {
    {VK_BACK, 0x08, 0x7F},
    {VK_TAB, 0x09, 0},
    {VK_RETURN, 0x0D, 0x0A},
    {VK_ESCAPE, 0x1B, 0x1B},
    // The space bar types a space with Ctrl held too.
    {VK_SPACE, ' ', ' '},
    {0xDB, 0, 0x1B},
    {0xDC, 0, 0x1C},
    {0xDD, 0, 0x1D},
};

int CharForKey(BYTE vk, bool shift, bool ctrl, bool capsLock) {
  if (vk >= 'A' && vk <= 'Z') {
    if (ctrl) return vk - 'A' + 1;
    return shift != capsLock ? vk : vk - 'A' + 'a';
  }
  for (const ControlChar& c : kControlKeys) {
    if (c.vk != vk) continue;
    if (ctrl) return c.withCtrl != 0 ? c.withCtrl : kNoChar;
    if (c.plain != 0) return c.plain;
  }
  if (ctrl) return kNoChar;
  for (const KeyChars& k : kShiftKeys) {
    if (k.vk == vk) return static_cast<BYTE>(shift ? k.shifted : k.plain);
  }
  return kNoChar;
}

}  // namespace

int UsKeyboardChar(BYTE vk, bool shift, bool ctrl, bool capsLock) {
  const int ch = CharForKey(vk, shift, ctrl, capsLock);
  return ch == kNoChar ? kNoTypedChar : ch;
}

}  // namespace win16

BOOL TranslateMessage(const MSG* msg) {
  using namespace win16;
  if (msg == nullptr || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) {
    return FALSE;
  }
  if (msg->wParam > 0xFF) return FALSE;
  bool alt = msg->message == WM_SYSKEYDOWN;
  bool ctrl = IsKeyDown(VK_CONTROL) && !alt;
  int ch = kNoChar;
  if (!TypedCharOf(*msg, &ch)) {
    ch = CharForKey(static_cast<BYTE>(msg->wParam), IsKeyDown(VK_SHIFT), ctrl,
                    IsKeyToggled(VK_CAPITAL));
  }
  if (ch < 0) return FALSE;
  PostFirst(MSG{msg->hwnd, alt ? WM_SYSCHAR : WM_CHAR, static_cast<WPARAM>(ch), msg->lParam,
                msg->time, msg->pt});
  return TRUE;
}
