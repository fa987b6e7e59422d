// The design environment's property window and help as a scenario uses them:
// popup_color(a, "FillColor", 0x0000FF) asks the control for the popup of that property, as
// the drop-down button does, and picks the colour in the host's palette when the palette opened,
// which assigns it as the palette does; host_help_requests() lists the help requests that
// controls left to the host's own help.
#include "play/scenario.h"

namespace koreal {
namespace {

// Answers the control's answer to the popup and whether the host's palette took the colour.
int PopupColor(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  const char* property = luaL_checkstring(L, 2);
  lua_Integer colour = CheckIntegerIn(L, 3, kColour);
  const vbhost::ColorPick pick =
      Scenario::Of(L).host().PickColor(hctl, property, static_cast<ULONG>(colour));
  if (pick.error == vbhost::kErrNoSuchProperty && !pick.paletteOpened) {
    return luaL_error(L, "the control has no property %s", property);
  }
  if (pick.error != 0) {
    lua_pushfstring(L, "%d: the palette's colour was refused", static_cast<int>(pick.error));
    return lua_error(L);
  }
  lua_pushinteger(L, pick.answer);
  lua_pushboolean(L, pick.paletteOpened);
  return 2;
}

void SetIntegerField(lua_State* L, const char* name, lua_Integer value) {
  lua_pushinteger(L, value);
  lua_setfield(L, -2, name);
}

// {control, kind, index, value} for each request, oldest first.
int HostHelpRequests(lua_State* L) {
  vbhost::Host& host = Scenario::Of(L).host();
  const std::vector<vbhost::HostHelpRequest> requests = host.HostHelpRequests();
  lua_createtable(L, static_cast<int>(requests.size()), 0);
  for (size_t i = 0; i < requests.size(); ++i) {
    lua_createtable(L, 0, 4);
    lua_pushstring(L, host.ControlName(requests[i].hctl).c_str());
    lua_setfield(L, -2, "control");
    SetIntegerField(L, "kind", requests[i].kind);
    SetIntegerField(L, "index", requests[i].index);
    SetIntegerField(L, "value", requests[i].value);
    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
  }
  return 1;
}

}  // namespace

void RegisterDesign(lua_State* L) {
  lua_register(L, "popup_color", PopupColor);
  lua_register(L, "host_help_requests", HostHelpRequests);
}

}  // namespace koreal
