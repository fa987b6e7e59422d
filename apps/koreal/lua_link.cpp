// The link conversation as a partner sees it: the text the control gives, a text poked into
// it, and how often it told its partners that its value changed.
#include <cstring>

#include "scenario.h"
#include "win16/kernel.h"

namespace koreal {
namespace {

// The control fills in the block of its data in the clipboard's text format; the block is
// the partner's to free.
int LinkRequest(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  LINKDATA data{0, 0, 0};
  FARPTR far = MapLS(&data);
  LONG result =
      Scenario::Of(L).host().Send(hctl, VBM_LINKGIVEDATA, CF_TEXT, static_cast<LPARAM>(far));
  UnMapLS(far);
  if (data.block == 0) {
    lua_pushnil(L);
    lua_pushinteger(L, result);
    return 2;
  }
  const char* text = static_cast<const char*>(MapSL(GlobalLock(data.block)));
  size_t size = GlobalSize(data.block);
  if (text != nullptr)
    lua_pushlstring(L, text, strnlen(text, size));
  else
    lua_pushnil(L);
  GlobalUnlock(data.block);
  GlobalFree(data.block);
  lua_pushinteger(L, result);
  return 2;
}

int LinkPoke(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  size_t n = 0;
  const char* text = luaL_checklstring(L, 2, &n);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(n + 1));
  char* p = block != 0 ? static_cast<char*>(MapSL(GlobalLock(block))) : nullptr;
  if (p == nullptr) return luaL_error(L, "no memory for the poked text");
  std::memcpy(p, text, n);
  p[n] = '\0';
  GlobalUnlock(block);
  LINKDATA data{0, static_cast<LONG>(n + 1), block};
  FARPTR far = MapLS(&data);
  LONG result =
      Scenario::Of(L).host().Send(hctl, VBM_LINKTAKEDATA, CF_TEXT, static_cast<LPARAM>(far));
  UnMapLS(far);
  GlobalFree(block);
  lua_pushinteger(L, result);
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
