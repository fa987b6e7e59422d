// The link conversation as a partner sees it, through the host's link calls: the text the
// control gives, a text poked into it, and how often it told its partners that its value
// changed.
#include "play/scenario.h"

namespace koreal {
namespace {

// The text and the control's answer; nil for the text when the control gave none.
int LinkRequest(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  const vbhost::LinkGiven given = Scenario::Of(L).host().LinkRequest(hctl);
  if (given.answer == 0 && given.blockSize != 0)
    lua_pushlstring(L, given.text.data(), given.text.size());
  else
    lua_pushnil(L);
  lua_pushinteger(L, given.answer);
  return 2;
}

int LinkPoke(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  size_t n = 0;
  const char* text = luaL_checklstring(L, 2, &n);
  const std::optional<LONG> answer =
      Scenario::Of(L).host().LinkPoke(hctl, std::string_view(text, n));
  if (!answer) return luaL_error(L, "no memory for the poked text");
  lua_pushinteger(L, *answer);
  return 1;
}

int LinkAdvises(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  lua_pushinteger(L, Scenario::Of(L).host().LinkAdvises(hctl));
  return 1;
}

}  // namespace

void RegisterLink(lua_State* L) {
  const luaL_Reg functions[] = {{"link_request", LinkRequest},
                                {"link_poke", LinkPoke},
                                {"link_advises", LinkAdvises},
                                {nullptr, nullptr}};
  lua_pushglobaltable(L);
  luaL_setfuncs(L, functions, 0);
  lua_pop(L, 1);
}

}  // namespace koreal
