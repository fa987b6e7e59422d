#include "props/undo_text.h"

#include <cstring>

#include "contracts/display_runtime.h"
#include "control/record_access.h"
#include "props/repaint.h"
#include "props/selection_bounds.h"

void RestoreUndoText(HCTL hctl, HWND hwnd) {
  RealInputData* rec = DerefRecord(hctl);
  if (rec->hTextBlock == 0) return;
  KOCLEARTEXT(rec->lpText, kTextCapacity);
  char* text = TextBuffer(rec);
  std::memcpy(text, UndoBuffer(rec), kTextCapacity);
  text[kTextCapacity] = '\0';
  const LONG length = static_cast<LONG>(std::strlen(text));
  rec->SelStart = length;
  // The selection keeps its length where the restored text leaves room for its anchor.
  rec->SelLength = ClampSelLength(length, rec->SelLength, length);
  Repaint(hwnd);
}
