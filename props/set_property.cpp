/*
 * Routes an assignment by its index and returns the handler's result unchanged; BackColor alone
 * may go either way, depending on a pending popup.
 */
#include "control/property_indices.h"
#include "props/property_messages.h"
#include "props/set_handlers.h"
#include "props/undo_text.h"

std::optional<LONG> OnSetProperty(HCTL hctl, HWND hwnd, USHORT index, LONG value) {
  switch (index) {
    case kPropBackColor:
      // A redirected assignment clears the pending index, so the next BackColor assignment reaches
      // the host.
      if (OnSetBackColor(hctl, hwnd, value)) return 0;
      return std::nullopt;
    case kPropSelLength:
      return OnSetSelLength(hctl, hwnd, value);
    case kPropSelStart:
      return OnSetSelStart(hctl, hwnd, value);
    case kPropSelText:
      return OnSetSelText(hctl, hwnd, value);
    case kPropText:
      return OnSetTextProperty(hctl, hwnd, value);
    case kPropUndo:
      // True and False alike put the undo copy back.
      RestoreUndoText(hctl, hwnd);
      return 0;
    case kPropValueReal:
      return OnSetValueReal(hctl, hwnd, value);
    // These share one handler, which stores any index it does not recognise as CaretInterval.
    case kPropCaretHeight:
    case kPropCaretWidth:
    case kPropCaretColor:
    case kPropCaretStyle:
    case kPropCaretInterval:
      return OnSetCaretProperty(hctl, hwnd, index, value);
    case kPropMoneyFormat:
    case kPropEntryStyle:
    case kPropSeparator:
      return OnSetStyleProperty(hctl, hwnd, index, value);
    // Kept apart from the other styles for its range check: 101 is refused, 8 is stored as 6.
    case kPropDecimalPlaces:
      return OnSetDecimalPlaces(hctl, hwnd, value);
    default:
      return std::nullopt;
  }
}
