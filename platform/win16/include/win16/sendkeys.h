// The SendKeys notation a program uses to type: a text turned into the key strokes a user
// would make on a US keyboard, Shift, Ctrl and Alt pressed around the keys they modify.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "win16/types.h"

namespace win16 {

// One key going down or coming up.
struct KeyStroke {
  BYTE vk;
  bool down;
  bool operator==(const KeyStroke&) const = default;
};

struct SendKeysResult {
  std::vector<KeyStroke> strokes;  // empty when the text is malformed
  std::string error;               // empty when the text was understood
  bool ok() const { return error.empty(); }
};

// The most a {NAME n} may repeat a key: more is a mistake, not a keystroke count.
constexpr int kMaxSendKeysRepeat = 1000;
// The deepest that parenthesised groups may nest: no one types deeper, and the reader's
// recursion stays small whatever the text.
constexpr int kMaxSendKeysNesting = 32;

// "+" Shift, "^" Ctrl, "%" Alt for the next key or parenthesised group, "~" Enter, "{NAME}" and
// "{NAME n}" for named keys and single characters, "{+}" and the like for the characters the
// notation uses itself. A capital letter or a shifted symbol is typed with Shift.
WIN16_EXT SendKeysResult ParseSendKeys(std::string_view text);

}  // namespace win16
