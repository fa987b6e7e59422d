/*
 * Checks the control names against the Lua globals before building anything, then builds the form,
 * publishes it and its controls as globals, and runs the form's code as one chunk.
 */
#include "demo/design_run.h"

#include "play/scenario.h"

namespace koreal::demo {

std::optional<std::string> RunDesignedForm(Scenario& scenario, const vbhost::FormDescription& d,
                                           const std::string& file) {
  vbhost::Host& host = scenario.host();
  lua_State* L = scenario.current();
  for (const vbhost::ControlDescription& c : d.controls) LoadModel(host, c.className);
  for (const vbhost::ControlDescription& c : d.controls) {
    if (!GlobalNameIsFree(L, c.name.c_str())) {
      return file + ":" + std::to_string(c.line) + ": the name " + c.name +
             " is in use by the scripting interface";
    }
  }
  vbhost::FormFileError error;
  std::optional<vbhost::LoadedForm> loaded = vbhost::BuildForm(host, d, file, &error);
  if (!loaded) return error.Text();
  PushForm(L, loaded->form);
  lua_setglobal(L, d.name.c_str());
  // Pairs by index, so loaded->controls must keep the order of d.controls.
  for (size_t i = 0; i < loaded->controls.size(); ++i) {
    PushControl(L, loaded->controls[i]);
    lua_setglobal(L, d.controls[i].name.c_str());
  }
  // Blank lines in place of the description, so that the code's lines are the file's.
  std::string chunk(static_cast<size_t>(d.codeLine > 0 ? d.codeLine - 1 : 0), '\n');
  chunk += d.code;
  // The "@" makes Lua report the chunk as a file name.
  const std::string name = "@" + file;
  if (luaL_loadbuffer(L, chunk.data(), chunk.size(), name.c_str()) != LUA_OK ||
      lua_pcall(L, 0, 0, 0) != LUA_OK) {
    // Copied before the pop, which may free Lua's string; null means a non-string error value.
    std::string message = lua_tostring(L, -1) != nullptr ? lua_tostring(L, -1) : "an error";
    lua_pop(L, 1);
    return message;
  }
  return std::nullopt;
}

}  // namespace koreal::demo
