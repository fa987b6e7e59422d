// The user's hands: focus, keys in the SendKeys notation, the mouse in a control's client
// pixels, and the passing of time: wait(ms), pump(), and set_now(ms), which sets the virtual
// clock for a story that starts at a time of the script's choosing. Input is queued at the
// present time and the script waits until it has been handled.
#include <string>
#include <string_view>

#include "play/scenario.h"
#include "win16/input.h"

namespace koreal {
namespace {

// The window of a control that input is aimed at. A destroyed control has none: input aimed
// at it is a script error, not a focus taken away from the control that has it.
HWND ControlWindow(lua_State* L, int arg) {
  HCTL hctl = CheckControl(L, arg);
  HWND hwnd = Scenario::Of(L).host().ControlHwnd(hctl);
  if (hwnd == 0) luaL_argerror(L, arg, "the control has been destroyed");
  return hwnd;
}

int Focus(lua_State* L) {
  SetFocus(ControlWindow(L, 1));
  return Scenario::Of(L).AfterInput(L);
}

// The most that one keys() may type: a text of at most this many characters, making at most
// this many key strokes (a {NAME n} repeats its key up to 1000 times). Far more than a person
// types at once; a larger text is a script's mistake, refused before it is queued, rather than
// gigabytes of strokes.
constexpr size_t kMostKeysText = 65536;
constexpr size_t kMostKeyStrokes = 200000;

// Queues the strokes of a SendKeys text; on a malformed or too large one leaves the error
// message, with the script's position, on the stack. Its C++ objects are gone before the caller
// raises or yields, which skip destructors.
bool QueueKeys(lua_State* L, std::string_view text) {
  if (text.size() > kMostKeysText) {
    luaL_where(L, 1);
    lua_pushfstring(L, "keys: a text of %I characters is more than the %I that keys() takes",
                    static_cast<lua_Integer>(text.size()), static_cast<lua_Integer>(kMostKeysText));
    lua_concat(L, 2);
    return false;
  }
  win16::SendKeysResult r = win16::ParseSendKeys(text);
  if (r.ok() && r.strokes.size() > kMostKeyStrokes) {
    r.error = "keys: the text makes " + std::to_string(r.strokes.size()) +
              " key strokes, more than the " + std::to_string(kMostKeyStrokes) +
              " that keys() takes";
  }
  if (!r.ok()) {
    luaL_where(L, 1);
    lua_pushstring(L, r.error.c_str());
    lua_concat(L, 2);
    return false;
  }
  Scenario& s = Scenario::Of(L);
  for (const win16::KeyStroke& k : r.strokes) {
    win16::InputEvent e{0, win16::InputEvent::Kind::Key};
    e.vk = k.vk;
    e.down = k.down;
    s.source().Queue(e);
  }
  return true;
}

int Keys(lua_State* L) {
  size_t length = 0;
  const char* text = luaL_checklstring(L, 1, &length);
  if (!lua_isnoneornil(L, 2)) SetFocus(ControlWindow(L, 2));
  if (!QueueKeys(L, std::string_view(text, length))) return lua_error(L);
  return Scenario::Of(L).AfterKeys(L);
}

// At the point given, or without one at the middle of the control (`click(button)`).
win16::InputEvent MouseEventAt(lua_State* L, win16::InputEvent::Kind kind) {
  win16::InputEvent e{0, kind};
  e.at.over = ControlWindow(L, 1);
  if (lua_isnoneornil(L, 2) && lua_isnoneornil(L, 3)) {
    RECT r{};
    GetClientRect(e.at.over, &r);
    e.at.client = POINT{static_cast<SHORT>(r.right / 2), static_cast<SHORT>(r.bottom / 2)};
    return e;
  }
  e.at.client = POINT{static_cast<SHORT>(CheckIntegerIn(L, 2, kCoordinate)),
                      static_cast<SHORT>(CheckIntegerIn(L, 3, kCoordinate))};
  return e;
}

void QueueButton(lua_State* L, win16::MouseButton b, bool down) {
  win16::InputEvent e = MouseEventAt(L, win16::InputEvent::Kind::MouseButton);
  e.button = b;
  e.down = down;
  Scenario::Of(L).source().Queue(e);
}

int MouseMove(lua_State* L) {
  Scenario::Of(L).source().Queue(MouseEventAt(L, win16::InputEvent::Kind::MouseMove));
  return Scenario::Of(L).AfterInput(L);
}

// The button of mouse_down and mouse_up: "left" when none is named.
win16::MouseButton ButtonArg(lua_State* L, int arg) {
  static const char* const kNames[] = {"left", "right", "middle", nullptr};
  static const win16::MouseButton kButtons[] = {win16::MouseButton::Left, win16::MouseButton::Right,
                                                win16::MouseButton::Middle};
  return kButtons[luaL_checkoption(L, arg, "left", kNames)];
}

int MouseDown(lua_State* L) {
  QueueButton(L, ButtonArg(L, 4), true);
  return Scenario::Of(L).AfterInput(L);
}

int MouseUp(lua_State* L) {
  QueueButton(L, ButtonArg(L, 4), false);
  return Scenario::Of(L).AfterInput(L);
}

// One key going down or up by its virtual-key number, for what the SendKeys notation cannot
// say: a key held while others go down, a key the US keyboard lacks, the character another
// layout typed with it (key_down's second argument: its code, or false for none).
BYTE VirtualKeyArg(lua_State* L) {
  const lua_Integer vk = luaL_checkinteger(L, 1);
  luaL_argcheck(L, vk >= 1 && vk <= 0xFE, 1, "a virtual-key number from 1 to 254");
  return static_cast<BYTE>(vk);
}

int KeyDown(lua_State* L) {
  win16::InputEvent e{0, win16::InputEvent::Kind::Key};
  e.vk = VirtualKeyArg(L);
  e.down = true;
  if (lua_isboolean(L, 2) && !lua_toboolean(L, 2)) {
    e.typed = win16::kNoTypedChar;
  } else if (!lua_isnoneornil(L, 2)) {
    const lua_Integer ch = luaL_checkinteger(L, 2);
    luaL_argcheck(L, ch >= 0 && ch <= 0xFF, 2, "a character code from 0 to 255, or false");
    e.typed = static_cast<int>(ch);
  }
  Scenario::Of(L).source().Queue(e);
  return Scenario::Of(L).AfterInput(L);
}

int KeyUp(lua_State* L) {
  win16::InputEvent e{0, win16::InputEvent::Kind::Key};
  e.vk = VirtualKeyArg(L);
  e.down = false;
  Scenario::Of(L).source().Queue(e);
  return Scenario::Of(L).AfterInput(L);
}

int Clicks(lua_State* L, win16::MouseButton b, int count) {
  for (int i = 0; i < count; ++i) {
    QueueButton(L, b, true);
    QueueButton(L, b, false);
  }
  return Scenario::Of(L).AfterInput(L);
}

int Click(lua_State* L) {
  return Clicks(L, win16::MouseButton::Left, 1);
}
int DblClick(lua_State* L) {
  return Clicks(L, win16::MouseButton::Left, 2);
}
int RightDblClick(lua_State* L) {
  return Clicks(L, win16::MouseButton::Right, 2);
}

int Wait(lua_State* L) {
  lua_Integer ms = luaL_checkinteger(L, 1);
  luaL_argcheck(L, ms >= 0 && ms <= 0x7FFFFFFF, 1, "a time in milliseconds");
  return Scenario::Of(L).WaitFor(L, static_cast<DWORD>(ms));
}

int Pump(lua_State* L) {
  return Scenario::Of(L).Pump(L);
}

// A loop of the program that is running has read the clock and counts on it, so the clock is
// set only when the script runs under the main loop alone.
int SetNow(lua_State* L) {
  lua_Integer ms = luaL_checkinteger(L, 1);
  luaL_argcheck(L, ms >= 0 && ms <= 0xFFFFFFFF, 1, "a time in milliseconds");
  if (!Scenario::Of(L).MaySetClock(L)) {
    return luaL_error(L,
                      "set_now: the clock can be set only by the script itself, while no "
                      "message is being handled");
  }
  win16::SetVirtualTime(static_cast<DWORD>(ms));
  return 0;
}

}  // namespace

void RegisterInput(lua_State* L) {
  const luaL_Reg functions[] = {{"focus", Focus},
                                {"keys", Keys},
                                {"mouse_move", MouseMove},
                                {"mouse_down", MouseDown},
                                {"mouse_up", MouseUp},
                                {"key_down", KeyDown},
                                {"key_up", KeyUp},
                                {"click", Click},
                                {"dblclick", DblClick},
                                {"right_dblclick", RightDblClick},
                                {"wait", Wait},
                                {"pump", Pump},
                                {"set_now", SetNow},
                                {nullptr, nullptr}};
  lua_pushglobaltable(L);
  luaL_setfuncs(L, functions, 0);
  lua_pop(L, 1);
}

}  // namespace koreal
