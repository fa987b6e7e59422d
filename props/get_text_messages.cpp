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
  if (size == 0) return 0;
  const char* text = CurrentText(hctl);
  size_t count = std::strlen(text);
  if (count > static_cast<size_t>(size) - 1) count = static_cast<size_t>(size) - 1;
  // The buffer is mapped for the bytes written: a buffer smaller than them faults.
  char* buffer =
      static_cast<char*>(win16::MapWrite(static_cast<FARPTR>(lp), static_cast<DWORD>(count + 1)));
  if (buffer == nullptr) return 0;
  // A program may aim the copy into the text block itself: the two may overlap.
  std::memmove(buffer, text, count);
  buffer[count] = '\0';
  return static_cast<LONG>(count);
}

LONG OnGetTextLength(HCTL hctl) {
  return static_cast<LONG>(std::strlen(CurrentText(hctl)));
}
