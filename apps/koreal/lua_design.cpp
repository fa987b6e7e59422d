// The design environment's property window as a scenario uses it: popup_color(a, "FillColor",
// 0x0000FF) asks the control for the popup of that property, as the drop-down button does,
// then picks the colour in the host's palette, which sets BackColor as the palette does.
#include "scenario.h"

namespace koreal {
namespace {

int PopupColor(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  const char* property = luaL_checkstring(L, 2);
  lua_Integer colour = luaL_checkinteger(L, 3);
  vbhost::Host& host = Scenario::Of(L).host();
  const vbhost::ModelView* model = host.ControlModel(hctl);
  const vbhost::PropertyView* p = model != nullptr ? model->FindProperty(property) : nullptr;
  if (p == nullptr) return luaL_error(L, "the control has no property %s", property);
  LONG shown = host.Send(hctl, VBM_PROPPOPUP, p->index, LPARAM{0});
  ERR err = host.SetProperty(hctl, "BackColor", int64_t{colour});
  if (err != 0) {
    lua_pushfstring(L, "%d: the palette's colour was refused", static_cast<int>(err));
    return lua_error(L);
  }
  lua_pushinteger(L, shown);
  return 1;
}

}  // namespace

void RegisterDesign(lua_State* L) {
  lua_register(L, "popup_color", PopupColor);
}

}  // namespace koreal
