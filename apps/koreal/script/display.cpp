// What the screen and the runtime show a scenario: the caret, the clipboard, the help that
// was asked for, the colours of a control's picture, and screenshots of a form.
#include <cstring>
#include <filesystem>
#include <string>

#include "korun/help.h"
#include "play/scenario.h"
#include "win16/display.h"
#include "win16/kernel.h"
#include "win16/paint.h"

namespace koreal {
namespace {

int Caret(lua_State* L) {
  win16::CaretState c = win16::GetCaretState();
  if (c.owner == 0) {
    lua_pushnil(L);
    return 1;
  }
  lua_createtable(L, 0, 6);
  lua_pushinteger(L, c.x);
  lua_setfield(L, -2, "x");
  lua_pushinteger(L, c.y);
  lua_setfield(L, -2, "y");
  lua_pushinteger(L, c.width);
  lua_setfield(L, -2, "width");
  lua_pushinteger(L, c.height);
  lua_setfield(L, -2, "height");
  lua_pushboolean(L, c.hideCount == 0);
  lua_setfield(L, -2, "visible");
  lua_pushinteger(L, c.blinkTime);
  lua_setfield(L, -2, "blink");
  return 1;
}

void PushClipboardText(lua_State* L) {
  if (!OpenClipboard(0)) {
    lua_pushnil(L);
    return;
  }
  HANDLE h = GetClipboardData(CF_TEXT);
  const char* text = h != 0 ? static_cast<const char*>(MapSL(GlobalLock(h))) : nullptr;
  if (text == nullptr) {
    lua_pushnil(L);
  } else {
    // The block may hold no NUL: read no further than it reaches.
    size_t size = GlobalSize(h);
    lua_pushlstring(L, text, strnlen(text, size));
    GlobalUnlock(h);
  }
  CloseClipboard();
}

bool PutClipboardText(std::string_view text) {
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
  char* p = h != 0 ? static_cast<char*>(MapSL(GlobalLock(h))) : nullptr;
  if (p == nullptr) return false;
  text.copy(p, text.size());
  p[text.size()] = '\0';
  GlobalUnlock(h);
  if (!OpenClipboard(0)) {
    GlobalFree(h);
    return false;
  }
  EmptyClipboard();
  bool put = SetClipboardData(CF_TEXT, h) != 0;
  CloseClipboard();
  if (!put) GlobalFree(h);
  return put;
}

// clipboard() and clipboard("text") read the text; clipboard("text", s) puts s there.
int Clipboard(lua_State* L) {
  const char* format = luaL_optstring(L, 1, "text");
  if (std::string_view(format) != "text") return luaL_error(L, "the clipboard format is \"text\"");
  if (lua_isnoneornil(L, 2)) {
    PushClipboardText(L);
    return 1;
  }
  size_t n = 0;
  const char* text = luaL_checklstring(L, 2, &n);
  if (!PutClipboardText(std::string_view(text, n)))
    return luaL_error(L, "the clipboard refused the text");
  return 0;
}

// empty_clipboard() takes every format off the clipboard, as a program's EmptyClipboard does,
// so that what it held is released.
int EmptyClipboardNow(lua_State* L) {
  if (!OpenClipboard(0)) return luaL_error(L, "the clipboard is open elsewhere");
  EmptyClipboard();
  CloseClipboard();
  return 0;
}

int HelpRequests(lua_State* L) {
  const std::vector<korun::HelpRequest>& requests = korun::HelpRequests();
  lua_createtable(L, static_cast<int>(requests.size()), 0);
  for (size_t i = 0; i < requests.size(); ++i) {
    // {file, request, value}, by position and by name.
    lua_createtable(L, 3, 3);
    lua_pushstring(L, requests[i].file.c_str());
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, 1);
    lua_setfield(L, -2, "file");
    lua_pushinteger(L, requests[i].request);
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, 2);
    lua_setfield(L, -2, "request");
    lua_pushinteger(L, requests[i].value);
    lua_pushvalue(L, -1);
    lua_rawseti(L, -3, 3);
    lua_setfield(L, -2, "value");
    lua_rawseti(L, -2, static_cast<lua_Integer>(i + 1));
  }
  return 1;
}

// screenshot("file.png"): the form of the focus control, else of the first control; a
// relative name goes into the --shots folder, or a temporary folder of the run's when none was
// given, never into the current folder.
// Writes the picture; false with a message on the stack.
bool WriteScreenshot(lua_State* L, const char* name) {
  std::filesystem::path file = name;
  Scenario& s = Scenario::Of(L);
  if (file.is_relative()) {
    const std::string& dir = s.ShotsFolder();
    if (dir.empty()) {
      lua_pushfstring(L, "no folder for the screenshot %s could be made", name);
      return false;
    }
    file = std::filesystem::path(dir) / file;
  }
  vbhost::Host& host = s.host();
  HWND form = 0;
  for (HCTL c : host.Controls()) {
    if (form == 0 || host.ControlHwnd(c) == GetFocus()) form = host.ControlForm(c);
  }
  if (form == 0) {
    lua_pushstring(L, "no form to take a screenshot of");
    return false;
  }
  if (!win16::SaveWindowPng(form, file.string().c_str())) {
    lua_pushfstring(L, "the screenshot %s could not be written", file.string().c_str());
    return false;
  }
  return true;
}

int Screenshot(lua_State* L) {
  const char* name = luaL_checkstring(L, 1);
  if (WriteScreenshot(L, name)) return 0;
  luaL_where(L, 1);
  lua_insert(L, -2);
  lua_concat(L, 2);
  return lua_error(L);
}

// The --shots folder, or nil.
int ShotsFolder(lua_State* L) {
  const std::string& dir = Scenario::Of(L).options().shotsDir;
  if (dir.empty()) {
    lua_pushnil(L);
  } else {
    lua_pushstring(L, dir.c_str());
  }
  return 1;
}

// colors(a [, left, top, right, bottom]): how many pixels of each colour (0xRRGGBB) the
// control's picture shows in a rectangle of its client area, right and bottom excluded; the
// whole client area without a rectangle. The caret counts when it is in its visible phase.
int Colors(lua_State* L) {
  HCTL hctl = CheckControl(L, 1);
  const win16::Picture picture = win16::CaptureWindow(Scenario::Of(L).host().ControlHwnd(hctl));
  const auto bound = [L](int arg, int fallback, int limit) {
    const lua_Integer v = luaL_optinteger(L, arg, fallback);
    return static_cast<int>(v < 0 ? 0 : v > limit ? limit : v);
  };
  const int left = bound(2, 0, picture.width);
  const int top = bound(3, 0, picture.height);
  const int right = bound(4, picture.width, picture.width);
  const int bottom = bound(5, picture.height, picture.height);
  lua_newtable(L);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const lua_Integer pixel = picture.at(x, y);
      lua_rawgeti(L, -1, pixel);
      const lua_Integer seen = lua_tointeger(L, -1);
      lua_pop(L, 1);
      lua_pushinteger(L, seen + 1);
      lua_rawseti(L, -2, pixel);
    }
  }
  return 1;
}

}  // namespace

void RegisterDisplay(lua_State* L) {
  const luaL_Reg functions[] = {{"caret", Caret},
                                {"clipboard", Clipboard},
                                {"empty_clipboard", EmptyClipboardNow},
                                {"colors", Colors},
                                {"help_requests", HelpRequests},
                                {"screenshot", Screenshot},
                                {"shots_folder", ShotsFolder},
                                {nullptr, nullptr}};
  lua_pushglobaltable(L);
  luaL_setfuncs(L, functions, 0);
  lua_pop(L, 1);
}

}  // namespace koreal
