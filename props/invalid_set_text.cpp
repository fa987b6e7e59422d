#include "props/invalid_set_text.h"

#include <cstddef>
#include <cstring>

#include "control/property_indices.h"
#include "contracts/realinputdata.h"
#include "win16/kernel.h"

namespace {

#pragma pack(push, 1)
// The event's parameters as the host reads them: in reverse order of their declaration
// "Cancel As Integer, InvalidText As String".
struct InvalidSetTextParams {
  HLSTR invalidText;  // the offered text; the program may change it
  FARPTR cancel;      // far pointer to the 16-bit Cancel flag
};
#pragma pack(pop)
static_assert(offsetof(InvalidSetTextParams, invalidText) == 0);
static_assert(offsetof(InvalidSetTextParams, cancel) == 4);

HLSTR CreateCountedString(const char* text) {
  const size_t length = std::strlen(text);
  const FARPTR far = MapLS(text, static_cast<DWORD>(length + 1));
  const HLSTR hlstr = VBCreateHlstr(far, static_cast<USHORT>(length));
  UnMapLS(far);
  return hlstr;
}

// The counted string's characters, at most 1024 of them, as a NUL-terminated text.
void ReadCountedString(HLSTR hlstr, char* out) {
  size_t length = VBGetHlstrLen(hlstr);
  if (length > kTextCapacity) length = kTextCapacity;
  const FARPTR far = length > 0 ? VBDerefHlstr(hlstr) : 0;
  const char* chars = static_cast<const char*>(win16::MapRead(far, static_cast<DWORD>(length)));
  if (chars == nullptr) length = 0;
  if (length > 0) std::memcpy(out, chars, length);
  out[length] = '\0';
}

}  // namespace

SHORT FireInvalidSetText(HCTL hctl, const char* offered, char* replacement) {
  SHORT cancel = 0;
  InvalidSetTextParams params{};
  params.invalidText = CreateCountedString(offered);
  params.cancel = MapLS(&cancel, sizeof cancel);
  const FARPTR block = MapLS(&params, sizeof params);
  VBFireEvent(hctl, kEventInvalidSetText, block);
  UnMapLS(block);
  UnMapLS(params.cancel);
  ReadCountedString(params.invalidText, replacement);
  VBDestroyHlstr(params.invalidText);
  return cancel;
}
