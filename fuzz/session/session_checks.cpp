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

void Session::Fold(std::string_view bytes) {
  for (char c : bytes) digest_ = (digest_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
}

void Session::CheckControls() {
  for (HCTL hctl : Live()) {
    const auto* record = static_cast<const RealInputData*>(host_.RecordNative(hctl));
    FUZZ_CHECK(record != nullptr, host_.ControlName(hctl) + " has no record");
    const auto* text = static_cast<const char*>(MapSL(record->lpText));
    FUZZ_CHECK(text != nullptr, host_.ControlName(hctl) + " has no text block");
    const void* end = std::memchr(text, '\0', kTextBufferSize);
    FUZZ_CHECK(end != nullptr, host_.ControlName(hctl) + " text runs past 1024 characters");
    const auto length = static_cast<const char*>(end) - text;
    const int64_t caret = record->SelStart;
    const int64_t anchor = caret + record->SelLength;
    // The failure's description is made only when a check fails.
    if (caret < 0 || caret > length || anchor < 0 || anchor > length) {
      FUZZ_CHECK(false, host_.ControlName(hctl) + " text " + Shown(text) + " SelStart " +
                            std::to_string(caret) + " SelLength " +
                            std::to_string(record->SelLength));
    }
    Fold(std::string_view(text, static_cast<size_t>(length) + 1));
    Fold(std::string_view(reinterpret_cast<const char*>(&record->SelStart), 8));
  }
}

}  // namespace fuzz
