// The host's settings (host.version, host.mode) and the scenario's WIN.INI [intl] section.
#include <map>
#include <string>
#include <string_view>

#include "play/scenario.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace koreal {
namespace {

int HostIndex(lua_State* L) {
  std::string_view key = luaL_checkstring(L, 2);
  vbhost::Host& host = Scenario::Of(L).host();
  if (key == "version") {
    lua_pushinteger(L, host.Version());
  } else if (key == "mode") {
    vbhost::Mode m = host.GetMode();
    lua_pushstring(L, m == vbhost::Mode::Design  ? "design"
                      : m == vbhost::Mode::Break ? "break"
                                                 : "run");
  } else {
    lua_pushnil(L);
  }
  return 1;
}

int HostNewIndex(lua_State* L) {
  std::string_view key = luaL_checkstring(L, 2);
  vbhost::Host& host = Scenario::Of(L).host();
  if (key == "version") {
    if (!host.SetVersion(static_cast<USHORT>(CheckIntegerIn(L, 3, kWord)))) {
      return luaL_error(L,
                        "host.version is 0x0100, 0x0200 or 0x0300, set before the first control");
    }
  } else if (key == "mode") {
    std::string_view mode = luaL_checkstring(L, 3);
    if (mode == "design") {
      host.SetMode(vbhost::Mode::Design);
    } else if (mode == "run") {
      host.SetMode(vbhost::Mode::Run);
    } else if (mode == "break") {
      host.SetMode(vbhost::Mode::Break);
    } else {
      return luaL_error(L, "host.mode is \"design\", \"run\" or \"break\"");
    }
  } else {
    return luaL_error(L, "the host has no setting %s", std::string(key).c_str());
  }
  return 0;
}

// A setting that stays one line of its section: a name that is neither empty nor holds '='
// or a line break, and a value without a line break. Anything else would write other
// settings or sections into the file than the ones given; a NUL would cut the setting short.
bool IsOneLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// Checked here, before the section is touched, so that a refused intl{} leaves it as it was.
// Names count without the blanks around them, as WIN.INI reads take them.
bool IsSettingName(std::string_view name) {
  size_t first = name.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  name.remove_prefix(first);
  return IsOneLine(name) && name.find('=') == std::string_view::npos && name.front() != '[' &&
         name.front() != ';';
}

// The keys of an intl{} table, as WIN.INI lines; false when a key is no setting name or a
// value is neither a string nor a number on one line.
bool IntlLines(lua_State* L, std::map<std::string, std::string>* keys) {
  lua_pushnil(L);
  while (lua_next(L, 1) != 0) {
    int valueType = lua_type(L, -1);
    if (lua_type(L, -2) != LUA_TSTRING || (valueType != LUA_TSTRING && valueType != LUA_TNUMBER)) {
      lua_pop(L, 2);
      return false;
    }
    size_t nameLength = 0;
    size_t valueLength = 0;
    const char* name = lua_tolstring(L, -2, &nameLength);
    const char* value = lua_tolstring(L, -1, &valueLength);  // the value's copy, not the key
    std::string_view nameText(name, nameLength);
    std::string_view valueText(value, valueLength);
    if (!IsSettingName(nameText) || !IsOneLine(valueText)) {
      lua_pop(L, 2);
      return false;
    }
    (*keys)[std::string(nameText)] = std::string(valueText);
    lua_pop(L, 1);
  }
  return true;
}

// Replaces the [intl] section through the Windows layer, as a program would write WIN.INI, so
// that the next read sees the new settings; removes it for intl(nil). False when a key is
// refused or the file cannot be written.
bool WriteIntl(lua_State* L, bool remove, bool* refused) {
  std::map<std::string, std::string> keys;
  *refused = !remove && !IntlLines(L, &keys);
  if (*refused) return false;
  if (!WriteProfileString("intl", nullptr, nullptr)) return false;
  for (const auto& [k, v] : keys) {
    if (!WriteProfileString("intl", k.c_str(), v.c_str())) return false;
  }
  return true;
}

int Intl(lua_State* L) {
  bool remove = lua_isnoneornil(L, 1);
  if (!remove) luaL_checktype(L, 1, LUA_TTABLE);
  bool refused = false;
  if (WriteIntl(L, remove, &refused)) return 0;
  if (refused) {
    return luaL_error(L, "intl{} takes settings by name, each a string or a number on one line");
  }
  return luaL_error(L, "intl{} cannot write the scenario's WIN.INI %s",
                    Scenario::Of(L).winIniPath().c_str());
}

// What a program reads from WIN.INI: profile_string("intl", "sDecimal", ".").
int ProfileString(lua_State* L) {
  const char* section = luaL_checkstring(L, 1);
  const char* key = luaL_checkstring(L, 2);
  const char* otherwise = luaL_optstring(L, 3, "");
  char buffer[256];
  INT n = GetProfileString(section, key, otherwise, buffer, sizeof buffer);
  lua_pushlstring(L, buffer, static_cast<size_t>(n > 0 ? n : 0));
  return 1;
}

// fail_global_allocs(count [, after]): the next `count` GlobalAlloc calls fail, after `after`
// more that succeed, as when memory runs out; fail_global_allocs(0) ends it.
int FailGlobalAllocs(lua_State* L) {
  constexpr IntegerRange kCount{0, 0x7FFFFFFF, "a count"};
  const lua_Integer count = CheckIntegerIn(L, 1, kCount);
  const lua_Integer after = OptIntegerIn(L, 2, 0, kCount);
  win16::FailNextGlobalAllocs(static_cast<int>(count), static_cast<int>(after));
  return 0;
}

}  // namespace

void RegisterSettings(lua_State* L) {
  lua_newtable(L);
  lua_newtable(L);
  lua_pushcfunction(L, HostIndex);
  lua_setfield(L, -2, "__index");
  lua_pushcfunction(L, HostNewIndex);
  lua_setfield(L, -2, "__newindex");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "host");
  lua_register(L, "intl", Intl);
  lua_register(L, "profile_string", ProfileString);
  lua_register(L, "fail_global_allocs", FailGlobalAllocs);
}

}  // namespace koreal
