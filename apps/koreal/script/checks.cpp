// expect and expect_eq: a failed check names its script line, what was expected and what was
// seen, and the run goes on; the exit status tells.
#include "play/scenario.h"

namespace koreal {
namespace {

// A value as a failed check shows it: a string in quotes, anything else as Lua writes it.
std::string Show(lua_State* L, int idx) {
  size_t n = 0;
  if (lua_type(L, idx) == LUA_TSTRING) {
    const char* text = lua_tolstring(L, idx, &n);
    std::string quoted;
    quoted.reserve(n + 2);
    quoted.push_back('"');
    quoted.append(text, n);
    quoted.push_back('"');
    return quoted;
  }
  const char* text = luaL_tolstring(L, idx, &n);
  std::string out(text, n);
  lua_pop(L, 1);
  return out;
}

int Expect(lua_State* L) {
  if (!lua_toboolean(L, 1)) {
    const char* message = luaL_optstring(L, 2, "expectation");
    Scenario::Of(L).CheckFailed(L, std::string("expect failed: ") + message);
  }
  return 0;
}

int ExpectEq(lua_State* L) {
  luaL_checkany(L, 2);
  if (!lua_compare(L, 1, 2, LUA_OPEQ)) {
    const char* label = luaL_optstring(L, 3, "value");
    std::string expected = Show(L, 2);
    std::string actual = Show(L, 1);
    Scenario::Of(L).CheckFailed(L,
                                std::string(label) + ": expected " + expected + ", got " + actual);
  }
  return 0;
}

}  // namespace

void RegisterChecks(lua_State* L) {
  lua_register(L, "expect", Expect);
  lua_register(L, "expect_eq", ExpectEq);
}

}  // namespace koreal
