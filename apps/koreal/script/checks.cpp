// expect and expect_eq: a failed check names its script line, what was expected and what was
// seen, and the run goes on; the exit status tells.
#include <string>
#include <string_view>

#include "locale/ansi_text.h"
#include "play/scenario.h"

namespace koreal {
namespace {

// The text of a value as a failed check shows it, left on the stack: a string in quotes,
// anything else as Lua writes it. Pushed before any C++ object is made, since a value's own
// __tostring may raise an error, which would skip their destructors.
void PushShown(lua_State* L, int idx) {
  idx = lua_absindex(L, idx);
  if (lua_type(L, idx) == LUA_TSTRING) {
    lua_pushliteral(L, "\"");
    lua_pushvalue(L, idx);
    lua_pushliteral(L, "\"");
    lua_concat(L, 3);
    return;
  }
  luaL_tolstring(L, idx, nullptr);
}

// The emulated world's text is Windows-1252; a terminal reads UTF-8. The comparison was made
// on the bytes; only the report is converted. A control character is written as a script
// writes it ("\n", "\0", "\27"), so that a zero byte does not end the report there and a
// line break or an escape does not pass for the terminal's own.
std::string ForTerminal(lua_State* L, int idx) {
  size_t n = 0;
  const char* bytes = lua_tolstring(L, idx, &n);
  std::string utf8;
  FromWindows1252(std::string_view(bytes, n)).toUTF8String(utf8);
  std::string shown;
  shown.reserve(utf8.size());
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) {
      shown += c;
    } else if (byte == '\n') {
      shown += "\\n";
    } else if (byte == '\t') {
      shown += "\\t";
    } else if (byte == '\r') {
      shown += "\\r";
    } else {
      shown += '\\';
      shown += std::to_string(byte);
    }
  }
  return shown;
}

int Expect(lua_State* L) {
  if (!lua_toboolean(L, 1)) {
    const char* message = luaL_optstring(L, 2, "expectation");
    Scenario::Of(L).CheckFailed(L, std::string("expect failed: ") + message);
  } else {
    Scenario::Of(L).CheckHeld();
  }
  return 0;
}

int ExpectEq(lua_State* L) {
  luaL_checkany(L, 2);
  if (lua_compare(L, 1, 2, LUA_OPEQ)) {
    Scenario::Of(L).CheckHeld();
    return 0;
  }
  const char* label = luaL_optstring(L, 3, "value");
  PushShown(L, 2);
  PushShown(L, 1);
  // Nothing below raises a Lua error.
  const std::string expected = ForTerminal(L, -2);
  const std::string actual = ForTerminal(L, -1);
  Scenario::Of(L).CheckFailed(L, std::string(label) + ": expected " + expected + ", got " + actual);
  return 0;
}

}  // namespace

void RegisterChecks(lua_State* L) {
  lua_register(L, "expect", Expect);
  lua_register(L, "expect_eq", ExpectEq);
}

}  // namespace koreal
