// The keyboard driver's side: a key event changes the key-state table and becomes one key
// message to the focus window, carrying the key data a 16-bit program reads from the long
// parameter (repeat count, scan code, extended key, context, previous state, transition).
#include "../src/keys.h"
#include "../src/queue.h"
#include "input_state.h"
#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace win16 {
namespace {

constexpr DWORD kExtendedBit = 1u << 24;
constexpr DWORD kContextBit = 1u << 29;
constexpr DWORD kPreviousBit = 1u << 30;
constexpr DWORD kTransitionBit = 1u << 31;
constexpr INT kF10 = VK_F1 + 9;

struct ScanCode {
  BYTE vk;
  BYTE scan;
  bool extended;  // the grey keys beside the main block
};

// Set 1 scan codes of a US keyboard.
constexpr ScanCode kScanCodes[] = {
    {VK_ESCAPE, 0x01, false}, {'1', 0x02, false},        {'2', 0x03, false},
    {'3', 0x04, false},       {'4', 0x05, false},        {'5', 0x06, false},
    {'6', 0x07, false},       {'7', 0x08, false},        {'8', 0x09, false},
    {'9', 0x0A, false},       {'0', 0x0B, false},        {0xBD, 0x0C, false},
    {0xBB, 0x0D, false},      {VK_BACK, 0x0E, false},    {VK_TAB, 0x0F, false},
    {'Q', 0x10, false},       {'W', 0x11, false},        {'E', 0x12, false},
    {'R', 0x13, false},       {'T', 0x14, false},        {'Y', 0x15, false},
    {'U', 0x16, false},       {'I', 0x17, false},        {'O', 0x18, false},
    {'P', 0x19, false},       {0xDB, 0x1A, false},       {0xDD, 0x1B, false},
    {VK_RETURN, 0x1C, false}, {VK_CONTROL, 0x1D, false}, {'A', 0x1E, false},
    {'S', 0x1F, false},       {'D', 0x20, false},        {'F', 0x21, false},
    {'G', 0x22, false},       {'H', 0x23, false},        {'J', 0x24, false},
    {'K', 0x25, false},       {'L', 0x26, false},        {0xBA, 0x27, false},
    {0xDE, 0x28, false},      {0xC0, 0x29, false},       {VK_SHIFT, 0x2A, false},
    {0xDC, 0x2B, false},      {'Z', 0x2C, false},        {'X', 0x2D, false},
    {'C', 0x2E, false},       {'V', 0x2F, false},        {'B', 0x30, false},
    {'N', 0x31, false},       {'M', 0x32, false},        {0xBC, 0x33, false},
    {0xBE, 0x34, false},      {0xBF, 0x35, false},       {VK_MENU, 0x38, false},
    {VK_SPACE, 0x39, false},  {VK_CAPITAL, 0x3A, false}, {VK_HOME, 0x47, true},
    {VK_UP, 0x48, true},      {VK_PRIOR, 0x49, true},    {VK_LEFT, 0x4B, true},
    {VK_RIGHT, 0x4D, true},   {VK_END, 0x4F, true},      {VK_DOWN, 0x50, true},
    {VK_NEXT, 0x51, true},    {VK_INSERT, 0x52, true},   {VK_DELETE, 0x53, true},
};

// The scan code bits of each virtual key, worked out once from the table above: a key event
// looks its key up instead of walking the table.
struct ScanBitsTable {
  DWORD bits[256] = {};
  constexpr ScanBitsTable() {
    for (const ScanCode& s : kScanCodes) {
      bits[s.vk] = (static_cast<DWORD>(s.scan) << 16) | (s.extended ? kExtendedBit : 0);
    }
    for (INT vk = VK_F1; vk <= kF10; ++vk) bits[vk] = static_cast<DWORD>(0x3B + vk - VK_F1) << 16;
    bits[VK_F1 + 10] = 0x57u << 16;
    bits[VK_F1 + 11] = 0x58u << 16;
  }
};
constexpr ScanBitsTable kScanBits;

DWORD ScanBits(BYTE vk) {
  return kScanBits.bits[vk];
}

// Posts the key's message to the focus window; false when no window has the focus.
bool PostKey(BYTE vk, bool down, MSG* posted) {
  bool wasDown = (GetKeyState(vk) & 0x8000) != 0;
  bool altHeld = (GetKeyState(VK_MENU) & 0x8000) != 0;
  SetKeyDown(vk, down);
  // Alt counts as held for its own press and for the release of any key while it was held.
  bool alt = down ? (GetKeyState(VK_MENU) & 0x8000) != 0 : altHeld;
  bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
  bool sys = (alt && !ctrl) || vk == kF10;
  DWORD data = 1 | ScanBits(vk) | (alt ? kContextBit : 0);
  if (down) {
    if (wasDown) data |= kPreviousBit;
  } else {
    data |= kPreviousBit | kTransitionBit;
  }
  HWND focus = GetFocus();
  if (focus == 0) return false;
  UINT msg = down ? (sys ? WM_SYSKEYDOWN : WM_KEYDOWN) : (sys ? WM_SYSKEYUP : WM_KEYUP);
  *posted = MSG{focus, msg, vk, static_cast<LPARAM>(data), GetCurrentTime(), POINT{0, 0}};
  PostLast(*posted);
  return true;
}

void RememberTypedPress(const MSG& keyDown, int typed) {
  InputState& s = Input();
  if (s.typedCount == s.typed.size()) {
    for (size_t i = 1; i < s.typed.size(); ++i) s.typed[i - 1] = s.typed[i];
    --s.typedCount;
  }
  s.typed[s.typedCount++] =
      TypedPress{keyDown.hwnd, keyDown.wParam, keyDown.lParam, keyDown.time, typed};
}

}  // namespace

void KeyEvent(BYTE vk, bool down) {
  MSG posted;
  PostKey(vk, down, &posted);
}

void TypedKeyEvent(BYTE vk, int typed) {
  MSG posted;
  if (PostKey(vk, true, &posted)) RememberTypedPress(posted, typed);
}

// The oldest waiting press that this key-down message is; those before it were never
// translated and are forgotten.
bool TypedCharOf(const MSG& keyDown, int* ch) {
  InputState& s = Input();
  for (size_t i = 0; i < s.typedCount; ++i) {
    const TypedPress& p = s.typed[i];
    if (p.hwnd != keyDown.hwnd || p.vk != keyDown.wParam || p.data != keyDown.lParam ||
        p.time != keyDown.time) {
      continue;
    }
    *ch = p.ch;
    const size_t taken = i + 1;
    for (size_t j = taken; j < s.typedCount; ++j) s.typed[j - taken] = s.typed[j];
    s.typedCount -= taken;
    return true;
  }
  return false;
}

}  // namespace win16
