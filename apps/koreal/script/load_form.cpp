// load_form(PATH): a form file the designer saved becomes the running program, as Form{} and
// f:add make one: the form and its controls (each as the host loads a saved control), the
// globals of their names, and the file's code run as a chunk whose lines are the file's own.
// A file that is no good is an error naming the file and the line, and makes nothing.
#include <cstdio>

#include "play/scenario.h"
#include "vbhost/form_file.h"

namespace koreal {
namespace {

// A message for the caller to raise: Lua's errors and yields skip C++ destructors, so every C++
// object of a load is gone before either can happen.
bool Refuse(lua_State* L, const std::string& message) {
  lua_pushlstring(L, message.data(), message.size());
  return false;
}

std::string At(const std::string& path, int line) {
  return path + ":" + std::to_string(line) + ": ";
}

// The form and each control must be able to become the global of its name.
bool NamesAreFree(lua_State* L, const std::string& path, const vbhost::FormDescription& d,
                  std::string* why) {
  lua_getglobal(L, d.name.c_str());
  const bool formFree = lua_isnil(L, -1) || luaL_testudata(L, -1, "koreal.Form") != nullptr;
  lua_pop(L, 1);
  if (!formFree) {
    *why = At(path, 1) + "the form's name " + d.name +
           " is in use by the script or the scripting interface";
    return false;
  }
  for (const vbhost::ControlDescription& c : d.controls) {
    if (!GlobalNameIsFree(L, c.name.c_str())) {
      *why = At(path, c.line) + "the name " + c.name +
             " is in use by the script or the scripting interface";
      return false;
    }
  }
  return true;
}

// The form of the file at index 1 (its text at index 2, or read from the file when nil) made,
// its form and controls set as globals: true with the form and the code's chunk pushed, false
// with the error message pushed.
bool MakeForm(lua_State* L) {
  const std::string path = lua_tostring(L, 1);
  std::string text, why;
  if (lua_isnil(L, 2)) {
    if (!vbhost::ReadFileWhole(path, &text, &why)) return Refuse(L, path + ": " + why);
  } else {
    size_t n = 0;
    const char* given = lua_tolstring(L, 2, &n);
    text.assign(given, n);
  }
  vbhost::Host& host = Scenario::Of(L).host();
  vbhost::FormFileError error;
  std::optional<vbhost::FormDescription> d = vbhost::ParseFormText(text, path, &error);
  if (!d) return Refuse(L, error.Text());
  // A class the host lacks may be in a library beside the program; the build names the line
  // of one that is nowhere.
  for (const vbhost::ControlDescription& c : d->controls) LoadModel(host, c.className);
  if (!NamesAreFree(L, path, *d, &why)) return Refuse(L, why);
  std::optional<vbhost::LoadedForm> loaded = vbhost::BuildForm(host, *d, path, &error);
  if (!loaded) return Refuse(L, error.Text());
  PushForm(L, loaded->form);
  lua_pushvalue(L, -1);
  lua_setglobal(L, d->name.c_str());
  for (size_t i = 0; i < loaded->controls.size(); ++i) {
    PushControl(L, loaded->controls[i]);
    lua_setglobal(L, d->controls[i].name.c_str());
  }
  // Blank lines in place of the description, so that the code's lines are the file's.
  std::string chunk(static_cast<size_t>(d->codeLine > 0 ? d->codeLine - 1 : 0), '\n');
  chunk += d->code;
  const std::string name = "@" + path;
  // A syntax error leaves its message in place of the chunk.
  return luaL_loadbuffer(L, chunk.data(), chunk.size(), name.c_str()) == LUA_OK;
}

// After the code: the form, which the load left at index 3.
int AfterCode(lua_State* L, int /*status*/, lua_KContext /*ctx*/) {
  lua_settop(L, 3);
  return 1;
}

// load_form(PATH), or load_form(PATH, TEXT) for a form whose text a recording carries, named
// PATH in its errors.
int LoadForm(lua_State* L) {
  luaL_checkstring(L, 1);
  if (!lua_isnoneornil(L, 2)) luaL_checkstring(L, 2);
  lua_settop(L, 2);
  if (!MakeForm(L)) return lua_error(L);
  lua_callk(L, 0, 0, 0, AfterCode);
  return AfterCode(L, LUA_OK, 0);
}

int AfterRun(lua_State* /*L*/, int /*status*/, lua_KContext /*ctx*/) {
  return 0;
}

// The body of a run of a form file: load_form of the path it holds.
int RunFormFile(lua_State* L) {
  lua_pushcfunction(L, LoadForm);
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_callk(L, 1, 0, 0, AfterRun);
  return 0;
}

}  // namespace

void RegisterFormFiles(lua_State* L) {
  lua_register(L, "load_form", LoadForm);
}

void PushFormFileRun(lua_State* L, const std::string& path) {
  lua_pushlstring(L, path.data(), path.size());
  lua_pushcclosure(L, RunFormFile, 1);
}

std::string FormFileScript(const std::string& path, const std::string& text) {
  // A long bracket whose level the text does not close.
  std::string level;
  while (text.find("]" + level + "]") != std::string::npos) level += "=";
  std::string quoted = "\"";
  for (unsigned char c : path) {
    char escaped[8];
    if (c == '"' || c == '\\' || c < 0x20 || c >= 0x7F) {
      std::snprintf(escaped, sizeof escaped, "\\%03u", c);
      quoted += escaped;
    } else {
      quoted += static_cast<char>(c);
    }
  }
  quoted += "\"";
  return "load_form(" + quoted + ", [" + level + "[\n" + text + "]" + level + "])\n";
}

bool IsFormFile(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& ch : ext) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return ext == ".frm";
}

}  // namespace koreal
