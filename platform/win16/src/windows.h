// Window classes and windows, as the parts of USER see them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "win16/user.h"

namespace win16 {

// This layer's screen, as VGA's: a window may be larger, but no surface or picture is.
constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;

struct WindowClass {
  WNDCLASS wc;  // lpszClassName points at `name`, lpszMenuName at `menuName`
  std::string name;
  std::string menuName;
  std::vector<BYTE> extra;  // cbClsExtra bytes
  int windows = 0;          // live windows of the class; it cannot be unregistered while any
};

struct Window {
  WindowClass* cls = nullptr;
  WNDPROC proc = nullptr;
  HINSTANCE instance = 0;
  HWND parent = 0;
  std::vector<HWND> children;  // top of the Z order first
  DWORD style = 0;
  WORD id = 0;
  SHORT x = 0, y = 0;  // in the parent's client coordinates, the screen's at the top
  SHORT cx = 0, cy = 0;
  // What needs painting, kept by the display's painting code: the rectangle bounding what was
  // invalidated, whether the background must be erased first, and whether the window is in
  // the queue's list of windows to paint (it is while the rectangle is not empty). The
  // rectangle is a packed structure: it follows the words above, so its own lie at even
  // addresses too.
  RECT update{};
  bool updateErase = false;
  bool paintListed = false;
  uint16_t depth = 0;       // how many ancestors it has, for painting parents before children
  std::string text;         // what DefWindowProc keeps for WM_SETTEXT and WM_GETTEXT
  std::vector<BYTE> extra;  // cbWndExtra bytes
  bool destroying = false;  // WM_DESTROY has been sent
};

Window* FindWindow(HWND hwnd);

// A count that moves whenever a window is made or destroyed, moved or sized, shown or hidden,
// or given a new style, and when a surface is dropped: what was worked out from the windows'
// places (where a context draws) holds for as long as the count stands.
extern uint32_t gWindowLayoutGeneration;
inline uint32_t WindowLayoutGeneration() {
  return gWindowLayoutGeneration;
}
void NoteWindowLayoutChanged();

// The class that CreateWindow and GetClassInfo find: the instance's own, else a global one.
WindowClass* FindClass(LPCSTR name, HINSTANCE instance);

// Unregisters the classes a module registered whose windows are all gone; for FreeLibrary,
// since their window procedures leave with the module's code.
void UnregisterModuleClasses(HINSTANCE instance);

// What a window's destruction takes with it elsewhere in USER.
void PurgeWindowMessages(HWND hwnd);
void KillWindowTimers(HWND hwnd);

}  // namespace win16
