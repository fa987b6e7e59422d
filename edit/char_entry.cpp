// WM_CHAR: the character as KeyPress left it. Only digits, the two sign keys and the decimal
// character do anything; every other character is ignored without a sound.
#include "control/fire_change.h"
#include "edit/char_steps.h"
#include "edit/edit_handlers.h"
#include "edit/edit_record.h"
#include "edit/modifiers.h"
#include "edit/snapshot.h"
#include "numtext/locale.h"
#include "win16/user.h"

namespace {

constexpr USHORT kCtrlC = 0x03;
constexpr USHORT kCtrlV = 0x16;
constexpr USHORT kCtrlX = 0x18;

// The key-down handler has done the copy, paste or cut already.
bool IsClipboardChar(USHORT ch) {
  return ch == kCtrlC || ch == kCtrlV || ch == kCtrlX;
}

// The decimal character is compared as a signed byte with the first character of sDecimal.
bool IsDecimalChar(USHORT ch) {
  return static_cast<signed char>(ch & 0xFF) == static_cast<signed char>(ReadDecimalChar());
}

void EnterChar(HCTL hctl, HWND hwnd, USHORT ch) {
  if (ch == '-') {
    SignKey(hctl, hwnd, SignKeyKind::kToggle);
  } else if (ch == '+') {
    SignKey(hctl, hwnd, SignKeyKind::kRemove);
  } else if (IsDecimalChar(ch)) {
    DecimalKey(hctl, hwnd);
  } else if (ch >= '0' && ch <= '9') {
    DigitKey(hctl, hwnd, static_cast<char>(ch));
  }
}

}  // namespace

LONG OnChar(HCTL hctl, HWND hwnd, USHORT ch) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0 || rec->ReadOnly != 0) return 0;
  // A character that the program's KeyPress code cancelled.
  if (ch == 0) return 0;
  if (IsClipboardChar(ch) && IsCtrlDown()) return 0;
  KeepSelectionInText(rec);
  const TextSnapshot before(TextBuffer(rec));

  EnterChar(hctl, hwnd, ch);

  // AutoTerminate ran the program's event code, which may have destroyed the control.
  if (!IsWindow(hwnd)) return 0;
  rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return 0;
  if (before.Differs(TextBuffer(rec))) FireChange(hctl);
  return 0;
}
