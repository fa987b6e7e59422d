// The one sound the editing code makes: a digit that cannot go in, and a sign that no longer
// fits in a full text.
#include "contracts/display_runtime.h"
#include "edit/char_steps.h"
#include "win16/user.h"

namespace {

constexpr UINT kStandardBeep = 0xFFFF;

}  // namespace

void RefuseDigit(HCTL hctl, HWND hwnd) {
  TXTUPDATETEXTPOSITION(hwnd, hctl);
  MessageBeep(kStandardBeep);
}
