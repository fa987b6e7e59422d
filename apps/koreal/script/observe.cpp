// What a scenario can see: beeps, the clock, the capture, the cursor, the events fired, the
// live objects, and a raw message's answer.
#include "play/scenario.h"
#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/platform.h"

namespace koreal {
namespace {

// Lua functions that let a script look at the running program and send it a message. Each leaves
// its answer on the Lua stack and returns how many values it pushed; those that need the host or
// the recorded lists reach them through Scenario::Of(L). The event and message lists belong to the
// scenario, so the clearing functions empty the same lists that the reading ones copy into tables.
int Beeps(lua_State* L) {
  lua_pushinteger(L, win16::BeepCount());
  return 1;
}

int Now(lua_State* L) {
  lua_pushinteger(L, GetCurrentTime());
  return 1;
}

// Gives nil both when nothing has the capture and when the window that has it is none of the
// host's controls. The test against 0 keeps a control without a window from matching an absent
// capture.
int Capture(lua_State* L) {
  HWND capture = GetCapture();
  vbhost::Host& host = Scenario::Of(L).host();
  for (HCTL hctl : host.Controls()) {
    if (capture != 0 && host.ControlHwnd(hctl) == capture) {
      lua_pushstring(L, host.ControlName(hctl).c_str());
      return 1;
    }
  }
  lua_pushnil(L);
  return 1;
}

int Cursor(lua_State* L) {
  win16::CursorShape shape;
  if (!win16::GetCursorShape(GetCursor(), &shape)) {
    lua_pushnil(L);
  } else if (shape.resourceId != 0) {
    lua_pushinteger(L, shape.resourceId);
  } else if (shape.systemId == 32512) {
    lua_pushstring(L, "arrow");
  } else if (shape.systemId == 32513) {
    lua_pushstring(L, "ibeam");
  } else {
    lua_pushinteger(L, shape.systemId);
  }
  return 1;
}

// The table is a copy, so clearing the list later leaves it as it was. Lua counts from 1:
// events[0] goes to index 1.
int PushList(lua_State* L, const std::vector<std::string>& events) {
  lua_createtable(L, static_cast<int>(events.size()), 0);
  for (size_t i = 0; i < events.size(); ++i) {
    lua_pushstring(L, events[i].c_str());
    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
  }
  return 1;
}

int Events(lua_State* L) {
  return PushList(L, Scenario::Of(L).events());
}
// Asking for the messages starts their trace, unless --trace started it with the run.
int Messages(lua_State* L) {
  Scenario& s = Scenario::Of(L);
  s.StartTrace();
  return PushList(L, s.messages());
}

// Starts the trace as well, so a script that clears first still gets the messages that follow.
int ClearMessages(lua_State* L) {
  Scenario& s = Scenario::Of(L);
  s.StartTrace();
  s.messages().clear();
  return 0;
}

int ClearEvents(lua_State* L) {
  Scenario::Of(L).events().clear();
  return 0;
}

int Leaks(lua_State* L) {
  lua_newtable(L);
  for (const vbhost::LiveCount& c : vbhost::Host::LiveCounts()) {
    lua_pushinteger(L, c.count);
    lua_setfield(L, -2, c.kind.c_str());
  }
  return 1;
}

// With its NUL, the longest string takes 65535 + 1 = 65536 bytes.
constexpr size_t kLongestFarString = 0xFFFF;

int Send(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  UINT msg = static_cast<UINT>(CheckIntegerIn(L, 2, kWord));
  WPARAM wp = static_cast<WPARAM>(OptIntegerIn(L, 3, 0, kWordParam));
  vbhost::Host& host = Scenario::Of(L).host();
  // The test is on the Lua type, so "12" goes as text and 12 as a number.
  if (lua_type(L, 4) == LUA_TSTRING) {
    // The string goes in a segment of its own, with its NUL.
    size_t n = 0;
    const char* text = lua_tolstring(L, 4, &n);
    luaL_argcheck(L, n <= kLongestFarString, 4, "a string of at most 65535 characters");
    lua_pushinteger(L, host.Send(hctl, msg, wp, std::string_view(text, n)));
    return 1;
  }
  const lua_Integer lp = OptIntegerIn(L, 4, 0, kLongParam);
  // The step through uint32_t keeps the low 32 bits: -1 becomes 0xFFFFFFFF.
  LONG result = host.Send(hctl, msg, wp, static_cast<LPARAM>(static_cast<uint32_t>(lp)));
  lua_pushinteger(L, result);
  return 1;
}

}  // namespace

void RegisterObservations(lua_State* L) {
  const luaL_Reg functions[] = {
      {"beeps", Beeps},   {"now", Now},           {"capture", Capture},
      {"cursor", Cursor}, {"events", Events},     {"clear_events", ClearEvents},
      {"leaks", Leaks},   {"messages", Messages}, {"clear_messages", ClearMessages},
      {"send", Send},     {nullptr, nullptr}};
  lua_pushglobaltable(L);
  luaL_setfuncs(L, functions, 0);
  lua_pop(L, 1);
}

}  // namespace koreal
