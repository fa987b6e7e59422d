// A control's life: the text block from WM_NCCREATE to WM_DESTROY, the initial property values,
// and the created message from which every text is kept in its display form.
#include <bit>

#include "contracts/display_runtime.h"
#include "contracts/realinputdata.h"
#include "control/record_access.h"
#include "frame/frame_handlers.h"
#include "numtext/format_display_text.h"
#include "win16/kernel.h"
#include "win16/paint.h"
#include "win16/user.h"

namespace {

// System colours are the colour index with the top bit set.
constexpr LONG SystemColor(LONG index) {
  return static_cast<LONG>(0x80000000u | index);
}
constexpr LONG kColorWindow = 5;
constexpr LONG kColorWindowFrame = 6;
constexpr LONG kColorWindowText = 8;
constexpr LONG kColorBtnFace = 15;
constexpr LONG kColorBtnShadow = 16;

// The default limits, about 3.3e38 and -1.1e38: not symmetric.
constexpr uint32_t kDefaultMaxRealBits = 0x7F7843B0;
constexpr uint32_t kDefaultMinRealBits = 0xFEA58275;

}  // namespace

bool OnNcCreate(HCTL hctl) {
  // The zero fill makes the text empty. The block stays locked for the control's life, so its
  // far pointer never changes.
  const HGLOBAL block = GlobalAlloc(kTextBlockFlags, sizeof(TextBlock));
  if (block == 0) return false;
  const FARPTR text = GlobalLock(block);
  RealInputData* rec = DerefRecord(hctl);
  rec->hTextBlock = block;
  rec->lpText = text;
  return true;
}

LONG OnInitialize(HCTL hctl) {
  RealInputData* rec = DerefRecord(hctl);
  rec->Alignment = 1;
  rec->BevelSize = 0;
  rec->BorderStyle = 1;
  rec->BorderColor = SystemColor(kColorWindowFrame);
  rec->FillColor = SystemColor(kColorBtnFace);
  rec->LightColor = SystemColor(kColorWindow);
  rec->ShadowColor = SystemColor(kColorBtnShadow);
  rec->TextColor = SystemColor(kColorWindowText);
  rec->CaretColor = SystemColor(kColorWindowFrame);
  rec->MaxReal = std::bit_cast<float>(kDefaultMaxRealBits);
  rec->MinReal = std::bit_cast<float>(kDefaultMinRealBits);
  rec->Indent = 2;
  rec->SpinDelay = 500;
  rec->SpinSpeed = 100;
  rec->AutoHScroll = kHostTrue;
  rec->CaretVisible = kHostTrue;
  rec->DecimalPlaces = -1;
  rec->reserved54 = 1;
  return 0;
}

void OnCreated(HCTL hctl, HWND hwnd) {
  DerefRecord(hctl)->Created = kHostTrue;
  // The saved text was only stored so far; from now on it is kept formatted.
  FormatDisplayText(hctl, hwnd, 0);
  if (IsWindow(hwnd)) {
    TXTUPDATETEXTPOSITION(hwnd, hctl);
    InvalidateRect(hwnd, nullptr, FALSE);
  }
}

void OnDestroy(HCTL hctl) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->hTextBlock != 0) {
    GlobalUnlock(rec->hTextBlock);
    GlobalFree(rec->hTextBlock);
    rec->hTextBlock = 0;
    rec->lpText = 0;
  }
  rec->ValueReal = 0.0f;
}
