// A script's numbers as the 16-bit world takes them: an integer outside the range of the
// argument's type is refused with an error that names the range, never cut to its low bits.
#include "play/scenario.h"

namespace koreal {

lua_Integer CheckIntegerIn(lua_State* L, int arg, const IntegerRange& range) {
  const lua_Integer v = luaL_checkinteger(L, arg);
  if (v < range.low || v > range.high) {
    lua_pushfstring(L, "%s from %I to %I, not %I", range.what, range.low, range.high, v);
    return luaL_argerror(L, arg, lua_tostring(L, -1));
  }
  return v;
}

lua_Integer OptIntegerIn(lua_State* L, int arg, lua_Integer otherwise, const IntegerRange& range) {
  return lua_isnoneornil(L, arg) ? otherwise : CheckIntegerIn(L, arg, range);
}

}  // namespace koreal
