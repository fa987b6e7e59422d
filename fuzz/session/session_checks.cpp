// What every control promises between two steps, whatever happened in them: its text ends
// within the 1024 characters the buffer holds, the caret lies within the text and so does the
// other end of the selection.
#include <cstring>
#include <string>

#include "contracts/realinputdata.h"
#include "fuzz_check.h"
#include "session/session.h"
#include "win16/kernel.h"

namespace fuzz {

void Session::CheckControls() const {
  for (HCTL hctl : Live()) {
    const std::string name = host_.ControlName(hctl);
    const auto* record = static_cast<const RealInputData*>(host_.RecordNative(hctl));
    FUZZ_CHECK(record != nullptr, name + " has no record");
    const auto* text = static_cast<const char*>(MapSL(record->lpText));
    FUZZ_CHECK(text != nullptr, name + " has no text block");
    FUZZ_CHECK(std::memchr(text, '\0', kTextBufferSize) != nullptr,
               name + " text runs past 1024 characters");
    const auto length = static_cast<int64_t>(std::strlen(text));
    const int64_t caret = record->SelStart;
    const int64_t anchor = caret + record->SelLength;
    const std::string where = name + " text " + Shown(text) + " SelStart " + std::to_string(caret) +
                              " SelLength " + std::to_string(record->SelLength);
    FUZZ_CHECK(caret >= 0 && caret <= length, where);
    FUZZ_CHECK(anchor >= 0 && anchor <= length, where);
  }
}

}  // namespace fuzz
