// Forms and controls as a program sees them: Form{...}, f:add(class, name, saved properties),
// properties by name through the host's machinery, the raw record and the undo copy.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "contracts/realinputdata.h"
#include "files/install_layout.h"
#include "play/scenario.h"
#include "win16/kernel.h"

namespace koreal {
namespace {

// Gives scripts forms and controls as Lua userdata that hold only a window or control handle; the
// windows themselves belong to the host. Creating a control runs from the form's add method
// through loading its class and converting its saved properties to the host, and the new userdata
// also becomes a global. Reading or writing a field of a control goes through metamethods to the
// host's property calls, with Lua values converted both ways. RegisterForms must have run first,
// since it makes the metatables that every type check and every push relies on.
constexpr const char* kFormType = "koreal.Form";
constexpr const char* kControlType = "koreal.Control";

// The handle turns 0 once the script closes the form. The metatable has no __gc, so collecting the
// userdata leaves the window open.
struct FormRef {
  HWND hwnd;
};
struct ControlRef {
  HCTL hctl;
};

// The message begins with the host's error number, as a program's run-time error does, with
// no script position in front of it.
int RaiseErr(lua_State* L, ERR err, const char* what, const char* name) {
  lua_pushfstring(L, "%d: %s %s refused", static_cast<int>(err), what, name);
  return lua_error(L);
}

// The program's control libraries, loaded in name order until one knows the class.
bool EnsureModel(vbhost::Host& host, const std::string& className) {
  if (host.FindModel(className) != nullptr) return true;
  // With the error code given, a folder that cannot be opened yields an empty loop instead of an
  // exception, and the class is then reported as unknown.
  std::error_code ec;
  const std::filesystem::path lib = ModuleFolder();
  std::vector<std::filesystem::path> modules;
  for (const auto& entry : std::filesystem::directory_iterator(lib, ec)) {
    if (entry.path().extension() == ".vbx") modules.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the same library win on every machine when two
  // know the class.
  std::sort(modules.begin(), modules.end());
  for (const auto& m : modules) {
    std::string error;
    // A failed load is not reported: the lookup that follows decides, and the next module gets its
    // turn.
    host.LoadControlLibrary(m.string(), &error);
    if (host.FindModel(className) != nullptr) return true;
  }
  return false;
}

// A size field of the form's table, in pixels.
SHORT FormSize(lua_State* L, const char* field, SHORT otherwise) {
  lua_getfield(L, 1, field);
  int isInteger = 0;
  // An absent field leaves isInteger at 0, hence the separate nil tests. Lua's conversion also
  // takes 300.0 and "300" as 300, but not 300.5.
  const lua_Integer v = lua_isnil(L, -1) ? otherwise : lua_tointegerx(L, -1, &isInteger);
  // The range is checked on the full lua_Integer, before the cast to SHORT could cut it.
  if (!lua_isnil(L, -1) && (isInteger == 0 || v < kSize.low || v > kSize.high)) {
    luaL_error(L, "Form: %s is %s from %I to %I, not %s", field, kSize.what, kSize.low, kSize.high,
               luaL_tolstring(L, -1, nullptr));
  }
  lua_pop(L, 1);
  return static_cast<SHORT>(v);
}

int FormNew(lua_State* L) {
  luaL_checktype(L, 1, LUA_TTABLE);
  const SHORT width = FormSize(L, "Width", 320);
  const SHORT height = FormSize(L, "Height", 200);
  lua_getfield(L, 1, "Caption");
  const char* caption = luaL_optstring(L, -1, "Form1");
  HWND form = Scenario::Of(L).host().CreateForm(caption, width, height);
  // The caption is popped only after CreateForm, because the pointer is valid only while Lua still
  // holds the string.
  lua_pop(L, 1);
  if (form == 0) return luaL_error(L, "the form could not be made");
  auto* ref = static_cast<FormRef*>(lua_newuserdatauv(L, sizeof(FormRef), 0));
  ref->hwnd = form;
  luaL_setmetatable(L, kFormType);
  return 1;
}

// The saved properties of a table, by name; false with a message on the stack when one is of
// a type no property takes.
bool SavedProperties(lua_State* L, int table, std::vector<vbhost::SavedProperty>* saved) {
  if (!lua_istable(L, table)) return true;
  lua_pushnil(L);
  while (lua_next(L, table) != 0) {
    // Tests the type rather than calling lua_tostring, which would turn a numeric key into a
    // string in place and confuse lua_next. Entries with other keys are skipped.
    if (lua_type(L, -2) == LUA_TSTRING) {
      vbhost::Value v;
      if (!AsValue(L, -1, &v)) {
        lua_pushfstring(L, "the saved property %s takes a boolean, a number or a string",
                        lua_tostring(L, -2));
        // The stack holds key, value, message: the message replaces the key, then the value is
        // popped, so that only the message remains.
        lua_replace(L, -3);
        lua_pop(L, 1);
        return false;
      }
      saved->push_back(vbhost::SavedProperty{lua_tostring(L, -2), std::move(v)});
    }
    lua_pop(L, 1);
  }
  return true;
}

// Makes the control; false with a message on the stack when it cannot be made.
bool MakeControl(lua_State* L, HWND form, const char* className, const char* name, HCTL* made) {
  // The vector and strings live in this function so that they are destroyed before FormAdd raises
  // the error, which would skip their destructors.
  std::vector<vbhost::SavedProperty> saved;
  if (!SavedProperties(L, 4, &saved)) return false;
  vbhost::Host& host = Scenario::Of(L).host();
  if (!EnsureModel(host, className)) {
    lua_pushfstring(L, "no control library has the class %s", className);
    return false;
  }
  std::string error;
  *made = host.AddControl(form, className, name, saved, &error);
  if (*made == 0) lua_pushstring(L, error.c_str());
  return *made != 0;
}

// The control becomes the global of its name: a name that the scripting interface or the
// script already uses for something else would be lost to the script, so it is refused. A
// control's global (one destroyed, whose name is free again) may be replaced.
bool NameIsFree(lua_State* L, const char* name) {
  lua_getglobal(L, name);
  // For example, "click" is refused because it holds a function, and so is a global set to false;
  // only nil or a control passes.
  bool free = lua_isnil(L, -1) || luaL_testudata(L, -1, kControlType) != nullptr;
  lua_pop(L, 1);
  return free;
}

int FormAdd(lua_State* L) {
  auto* form = static_cast<FormRef*>(luaL_checkudata(L, 1, kFormType));
  const char* className = luaL_checkstring(L, 2);
  const char* name = luaL_checkstring(L, 3);
  if (!NameIsFree(L, name)) {
    return luaL_error(L, "the name %s is in use by the script or the scripting interface", name);
  }
  HCTL hctl = 0;
  if (!MakeControl(L, form->hwnd, className, name, &hctl)) {
    // Puts the script position under the message and joins the two, as luaL_error would.
    luaL_where(L, 1);
    lua_insert(L, -2);
    lua_concat(L, 2);
    return lua_error(L);
  }
  auto* ref = static_cast<ControlRef*>(lua_newuserdatauv(L, sizeof(ControlRef), 0));
  ref->hctl = hctl;
  luaL_setmetatable(L, kControlType);
  // One copy goes to the global, the other is the result.
  lua_pushvalue(L, -1);
  lua_setglobal(L, name);
  return 1;
}

// Closing twice is harmless: the second call finds 0 and does nothing.
int FormClose(lua_State* L) {
  auto* form = static_cast<FormRef*>(luaL_checkudata(L, 1, kFormType));
  if (form->hwnd != 0) Scenario::Of(L).host().DestroyForm(form->hwnd);
  form->hwnd = 0;
  return 0;
}

// The userdata and its global remain; NameIsFree lets a later control take the global over.
int ControlDestroy(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  Scenario::Of(L).host().DestroyControl(hctl);
  return 0;
}

int ControlRecord(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  USHORT offset = static_cast<USHORT>(CheckIntegerIn(L, 2, kWord));
  vbhost::Host& host = Scenario::Of(L).host();
  // The third argument is "real" or a width in bytes, 2 when left out: record(4, 4) reads four
  // bytes at offset 4.
  if (lua_type(L, 3) == LUA_TSTRING && std::string_view(lua_tostring(L, 3)) == "real") {
    std::optional<float> v = host.RecordReal(hctl, offset);
    if (!v) return luaL_error(L, "no real at record offset %d", offset);
    lua_pushnumber(L, *v);
    return 1;
  }
  int width = static_cast<int>(luaL_optinteger(L, 3, 2));
  luaL_argcheck(L, width == 1 || width == 2 || width == 4, 3, "width 1, 2, 4 or \"real\"");
  std::optional<int32_t> v = host.RecordInt(hctl, offset, width);
  if (!v) return luaL_error(L, "no field of %d bytes at record offset %d", width, offset);
  lua_pushinteger(L, *v);
  return 1;
}

int ControlUndoText(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  // The record holds lpText as a 16:16 far pointer, read as a 4-byte integer and mapped to a host
  // address before use.
  std::optional<int32_t> far =
      Scenario::Of(L).host().RecordInt(hctl, offsetof(RealInputData, lpText), 4);
  const auto* block =
      far ? static_cast<const TextBlock*>(MapSL(static_cast<FARPTR>(*far))) : nullptr;
  if (block == nullptr) return luaL_error(L, "the control has no text block");
  // Bounded by the array, so a text that fills it without a NUL ends there.
  lua_pushlstring(L, block->UndoText, strnlen(block->UndoText, sizeof block->UndoText));
  return 1;
}

// Reads the property onto the stack; false with the host's error number.
ERR PushProperty(lua_State* L, HCTL hctl, const char* name) {
  // Returns 0 with one value pushed, or the error number with nothing pushed.
  vbhost::Value v;
  ERR err = Scenario::Of(L).host().GetProperty(hctl, name, &v);
  if (err == 0) PushValue(L, v);
  return err;
}

int ControlIndex(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  const char* name = luaL_checkstring(L, 2);
  // Methods are looked up first, so a property named exactly like one, such as "record", cannot be
  // read this way.
  luaL_getmetafield(L, 1, "methods");
  if (lua_getfield(L, -1, name) != LUA_TNIL) return 1;
  lua_pop(L, 2);
  ERR err = PushProperty(L, hctl, name);
  if (err != 0) return RaiseErr(L, err, "reading", name);
  return 1;
}

// Assigns the value at the top of the stack; kErrTypeMismatch for a type no property takes.
ERR AssignProperty(lua_State* L, HCTL hctl, const char* name) {
  vbhost::Value v;
  if (!AsValue(L, -1, &v)) return vbhost::kErrTypeMismatch;
  return Scenario::Of(L).host().SetProperty(hctl, name, v);
}

int ControlNewIndex(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  const char* name = luaL_checkstring(L, 2);
  // Drops extra arguments, so that the value is at the top, where AssignProperty reads it.
  lua_settop(L, 3);
  ERR err = AssignProperty(L, hctl, name);
  if (err != 0) return RaiseErr(L, err, "setting", name);
  return 0;
}

int ControlToString(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  lua_pushstring(L, Scenario::Of(L).host().ControlName(hctl).c_str());
  return 1;
}

}  // namespace

void PushForm(lua_State* L, HWND form) {
  auto* ref = static_cast<FormRef*>(lua_newuserdatauv(L, sizeof(FormRef), 0));
  ref->hwnd = form;
  luaL_setmetatable(L, kFormType);
}

// Each call makes a new userdata, and without an __eq two of them for one control compare unequal.
void PushControl(lua_State* L, HCTL hctl) {
  auto* ref = static_cast<ControlRef*>(lua_newuserdatauv(L, sizeof(ControlRef), 0));
  ref->hctl = hctl;
  luaL_setmetatable(L, kControlType);
}

bool LoadModel(vbhost::Host& host, const std::string& className) {
  return EnsureModel(host, className);
}

bool GlobalNameIsFree(lua_State* L, const char* name) {
  return NameIsFree(L, name);
}

// Checks the type only, not whether the control still exists; ControlWindow adds that test for
// input.
HCTL CheckControl(lua_State* L, int arg) {
  return static_cast<ControlRef*>(luaL_checkudata(L, arg, kControlType))->hctl;
}

// A Value has no boolean, so a property set to true can come back as -1, which is not equal to
// true in Lua.
void PushValue(lua_State* L, const vbhost::Value& v) {
  if (const auto* i = std::get_if<int64_t>(&v)) {
    lua_pushinteger(L, *i);
  } else if (const auto* d = std::get_if<double>(&v)) {
    lua_pushnumber(L, *d);
  } else {
    const std::string& s = std::get<std::string>(v);
    lua_pushlstring(L, s.data(), s.size());
  }
}

bool AsValue(lua_State* L, int idx, vbhost::Value* out) {
  switch (lua_type(L, idx)) {
    case LUA_TBOOLEAN:
      *out = int64_t{lua_toboolean(L, idx) ? -1 : 0};
      return true;
    case LUA_TNUMBER:
      // Keeps Lua's subtype: 3 is stored as an integer, 3.0 as a double.
      if (lua_isinteger(L, idx)) {
        *out = int64_t{lua_tointeger(L, idx)};
      } else {
        *out = lua_tonumber(L, idx);
      }
      return true;
    case LUA_TSTRING: {
      size_t n = 0;
      const char* s = lua_tolstring(L, idx, &n);
      *out = std::string(s, n);
      return true;
    }
    default:
      return false;
  }
}

void RegisterForms(lua_State* L) {
  luaL_newmetatable(L, kFormType);
  const luaL_Reg formMethods[] = {{"add", FormAdd}, {"close", FormClose}, {nullptr, nullptr}};
  luaL_newlib(L, formMethods);
  lua_setfield(L, -2, "__index");
  lua_pop(L, 1);

  luaL_newmetatable(L, kControlType);
  const luaL_Reg controlMethods[] = {{"destroy", ControlDestroy},
                                     {"record", ControlRecord},
                                     {"undo_text", ControlUndoText},
                                     {nullptr, nullptr}};
  luaL_newlib(L, controlMethods);
  // The methods sit in a field of their own because __index is a function here, which must also
  // reach the properties.
  lua_setfield(L, -2, "methods");
  const luaL_Reg meta[] = {{"__index", ControlIndex},
                           {"__newindex", ControlNewIndex},
                           {"__tostring", ControlToString},
                           {nullptr, nullptr}};
  luaL_setfuncs(L, meta, 0);
  lua_pop(L, 1);

  lua_register(L, "Form", FormNew);
}

}  // namespace koreal
