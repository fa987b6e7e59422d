// WM_GETTEXT and WM_GETTEXTLENGTH, answered from the text buffer.
#include <cstring>

#include "control/record_access.h"
#include "props/text_messages.h"

namespace {

const char* CurrentText(HCTL hctl) {
  const RealInputData* rec = DerefRecord(hctl);
  return rec->hTextBlock != 0 ? TextBuffer(rec) : "";
}

}  // namespace

LONG OnGetText(HCTL hctl, USHORT size, LONG lp) {
  char* buffer = static_cast<char*>(MapSL(static_cast<FARPTR>(lp)));
  if (size == 0 || buffer == nullptr) return 0;
  const char* text = CurrentText(hctl);
  size_t count = std::strlen(text);
  if (count > static_cast<size_t>(size) - 1) count = static_cast<size_t>(size) - 1;
  std::memcpy(buffer, text, count);
  buffer[count] = '\0';
  return static_cast<LONG>(count);
}

LONG OnGetTextLength(HCTL hctl) {
  return static_cast<LONG>(std::strlen(CurrentText(hctl)));
}
