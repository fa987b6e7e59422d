// The SendKeys parser under any text. A text it understands gives strokes that a keyboard could
// make: no key goes down while it is down or comes up while it is up, and every key is up again
// at the end, modifiers included. A text it refuses gives no strokes and says where it failed.
#include <string>
#include <string_view>

#include "fuzz_bytes.h"
#include "fuzz_check.h"
#include "fuzz_target.h"
#include "win16/sendkeys.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzBytes in(data, size);
  const std::string_view text = in.Rest();
  const std::string detail = fuzz::Shown(text);
  const win16::SendKeysResult result = win16::ParseSendKeys(text);
  if (!result.ok()) {
    FUZZ_CHECK(result.strokes.empty(), detail + " error " + result.error);
    FUZZ_CHECK(result.error.rfind("SendKeys: ", 0) == 0, detail + " error " + result.error);
    FUZZ_CHECK(result.error.find(" at position ") != std::string::npos,
               detail + " error " + result.error);
    return 0;
  }
  bool down[256] = {};
  for (size_t i = 0; i < result.strokes.size(); ++i) {
    const win16::KeyStroke& k = result.strokes[i];
    FUZZ_CHECK(down[k.vk] != k.down, detail + " stroke " + std::to_string(i) + " key " +
                                         std::to_string(k.vk) + (k.down ? " down" : " up") +
                                         " twice");
    down[k.vk] = k.down;
  }
  for (int vk = 0; vk < 256; ++vk) {
    FUZZ_CHECK(!down[vk], detail + " key " + std::to_string(vk) + " left down");
  }
  return 0;
}
