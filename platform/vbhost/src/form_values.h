// A form file's values as text: strings in quotes with escapes, colours as &H...&, integers
// and reals, read and written so that what is written reads back as the same value.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vbhost/host.h"

namespace vbhost {

struct TypedValue {
  Value value;
  BYTE type = 0;  // DT_HSZ, DT_COLOR, DT_LONG (an integer) or DT_REAL, as written
};

// The value of a line after its "="; nullopt with a reason ("is ...") for text that is none.
std::optional<TypedValue> ParseFormValue(std::string_view text, std::string* why);
// The text of a value of a property of the data type.
std::string FormatFormValue(const Value& value, BYTE type);
// "0x07".
std::string HexByte(unsigned char c);

}  // namespace vbhost
