// Windows: creation, destruction and the relations between windows. A window's procedure can
// do anything, including destroying windows, so nothing here keeps a Window pointer across a
// message sent: each step finds the window again by its handle.
#include "windows.h"

#include <algorithm>
#include <memory>

#include "../display/display_hooks.h"
#include "handle_table.h"
#include "win16/input.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/paint.h"

namespace win16 {
namespace {

constexpr WORD kFirstWindow = 0x1000;
constexpr WORD kWindowStep = 4;
// Where CW_USEDEFAULT puts and sizes a window on this layer's screen.
constexpr SHORT kDefaultX = 0;
constexpr SHORT kDefaultY = 0;
constexpr SHORT kDefaultWidth = 480;
constexpr SHORT kDefaultHeight = 360;

struct Desktop {
  HandleTable<Window> windows{kFirstWindow, kWindowStep};
  std::vector<HWND> topLevel;  // top of the Z order first
};

// Constant-initialised, so that finding a window, which every message and drawing call does,
// tests no guard.
constinit Desktop gDesktop;

Desktop& State() {
  return gDesktop;
}

LiveCounter gWindows("windows");

std::vector<HWND>& SiblingsOf(const Window& w) {
  return w.parent == 0 ? State().topLevel : State().windows.Find(w.parent)->children;
}

// Makes the window object and links it at the top of its siblings; the messages come after.
HWND MakeWindow(WindowClass* cls, DWORD style, SHORT x, SHORT y, SHORT cx, SHORT cy, HWND parent,
                HMENU menu, HINSTANCE instance) {
  auto w = std::make_unique<Window>();
  w->cls = cls;
  w->proc = cls->wc.lpfnWndProc;
  w->instance = instance;
  w->parent = parent;
  if (parent != 0) w->depth = static_cast<uint16_t>(State().windows.Find(parent)->depth + 1);
  w->style = style;
  w->id = (style & WS_CHILD) != 0 ? menu : 0;
  w->x = x == CW_USEDEFAULT ? kDefaultX : x;
  w->y = y == CW_USEDEFAULT ? kDefaultY : y;
  w->cx = cx == CW_USEDEFAULT ? kDefaultWidth : std::max<SHORT>(cx, 0);
  w->cy = cy == CW_USEDEFAULT ? kDefaultHeight : std::max<SHORT>(cy, 0);
  w->extra.assign(static_cast<size_t>(cls->wc.cbWndExtra), 0);
  Window* made = w.get();
  HWND hwnd = State().windows.Add(std::move(w));
  if (hwnd == 0) return 0;
  std::vector<HWND>& siblings = SiblingsOf(*made);
  siblings.insert(siblings.begin(), hwnd);
  ++cls->windows;
  gWindows.Add();
  NoteWindowLayoutChanged();
  return hwnd;
}

// WM_DESTROY to the window, then to its children, depth first, parents before children.
void SendDestroy(HWND hwnd) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr || w->destroying) return;
  w->destroying = true;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  w = FindWindow(hwnd);
  if (w == nullptr) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) SendDestroy(child);
}

// Frees the children, then the window after its WM_NCDESTROY; the handle dies last.
void FreeTree(HWND hwnd) {
  Window* w = FindWindow(hwnd);
  if (w == nullptr) return;
  std::vector<HWND> children = w->children;
  for (HWND child : children) {
    SendDestroy(child);  // a child made while its parent was being destroyed
    FreeTree(child);
  }
  SendMessage(hwnd, WM_NCDESTROY, 0, 0);
  // Children made by WM_NCDESTROY itself go too, or they would be orphans.
  while ((w = FindWindow(hwnd)) != nullptr && !w->children.empty()) {
    HWND late = w->children.front();
    SendDestroy(late);
    FreeTree(late);
  }
  if (w == nullptr) return;
  std::vector<HWND>& siblings = SiblingsOf(*w);
  siblings.erase(std::find(siblings.begin(), siblings.end(), hwnd));
  PurgeWindowMessages(hwnd);
  KillWindowTimers(hwnd);
  ForgetWindowDisplay(hwnd);
  ForgetInputWindow(hwnd);
  --w->cls->windows;
  State().windows.Remove(hwnd);
  gWindows.Remove();
  NoteWindowLayoutChanged();
}

// The CREATESTRUCT of one CreateWindow call and the selectors made for it.
class CreateParams {
 public:
  CreateParams(LPCSTR className, LPCSTR windowName, DWORD style, const Window& w, HMENU menu,
               FARPTR createParams)
      : name_(MapLSString(windowName)), class_(MapLSString(className)) {
    cs_ = CREATESTRUCT{
        createParams, w.instance, menu, w.parent, w.cy, w.cx, w.y, w.x, static_cast<LONG>(style),
        name_,        class_,     0};
    far_ = MapLS(&cs_, sizeof cs_);
    complete_ = far_ != 0 && class_ != 0 && (windowName == nullptr || name_ != 0);
  }
  ~CreateParams() {
    UnMapLS(far_);
    UnMapLS(class_);
    UnMapLS(name_);
  }
  CreateParams(const CreateParams&) = delete;
  CreateParams& operator=(const CreateParams&) = delete;
  LPARAM far() const { return static_cast<LPARAM>(far_); }
  // False when a selector for the structure or its strings could not be had.
  bool complete() const { return complete_; }

 private:
  bool complete_ = false;
  FARPTR name_;
  FARPTR class_;
  CREATESTRUCT cs_;
  FARPTR far_ = 0;
};

}  // namespace

uint32_t gWindowLayoutGeneration = 1;

void NoteWindowLayoutChanged() {
  // 0 is no generation: a context that never worked its target out holds 0.
  if (++gWindowLayoutGeneration == 0) ++gWindowLayoutGeneration;
}

Window* FindWindow(HWND hwnd) {
  return hwnd == 0 ? nullptr : State().windows.Find(hwnd);
}

}  // namespace win16

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, SHORT x, SHORT y, SHORT width,
                  SHORT height, HWND parent, HMENU menu, HINSTANCE hInstance, FARPTR createParams) {
  using namespace win16;
  WindowClass* cls = FindClass(className, hInstance);
  if (cls == nullptr) return 0;
  if (parent != 0 && FindWindow(parent) == nullptr) return 0;
  if ((style & WS_CHILD) != 0 && parent == 0) return 0;
  HWND hwnd = MakeWindow(cls, style, x, y, width, height, parent, menu, hInstance);
  if (hwnd == 0) return 0;
  CreateParams params(className, windowName, style, *FindWindow(hwnd), menu, createParams);
  // Without its creation parameters no window procedure could know what it makes: as when
  // memory runs out, there is no window.
  if (!params.complete()) {
    if (Window* w = FindWindow(hwnd)) w->destroying = true;
    FreeTree(hwnd);
    return 0;
  }
  if (SendMessage(hwnd, WM_NCCREATE, 0, params.far()) == 0) {
    // Refused before it existed: no WM_DESTROY, only the final WM_NCDESTROY.
    if (Window* w = FindWindow(hwnd)) w->destroying = true;
    FreeTree(hwnd);
    return 0;
  }
  if (FindWindow(hwnd) == nullptr) return 0;
  if (SendMessage(hwnd, WM_CREATE, 0, params.far()) == -1) {
    DestroyWindow(hwnd);
    return 0;
  }
  if (FindWindow(hwnd) == nullptr) return 0;
  // A window made visible is shown at once, and so has everything to paint.
  if (IsWindowVisible(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return hwnd;
}

BOOL DestroyWindow(HWND hwnd) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr || w->destroying) return FALSE;
  win16::SendDestroy(hwnd);
  win16::FreeTree(hwnd);
  return TRUE;
}

BOOL IsWindow(HWND hwnd) {
  return win16::FindWindow(hwnd) != nullptr ? TRUE : FALSE;
}

HWND GetParent(HWND hwnd) {
  const win16::Window* w = win16::FindWindow(hwnd);
  return w == nullptr ? 0 : w->parent;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  using namespace win16;
  const Window* w = FindWindow(hwnd);
  if (w == nullptr) return 0;
  if (relation == GW_CHILD) return w->children.empty() ? 0 : w->children.front();
  const std::vector<HWND>& siblings = SiblingsOf(*w);
  auto at = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      return at + 1 == siblings.end() ? 0 : *(at + 1);
    case GW_HWNDPREV:
      return at == siblings.begin() ? 0 : *(at - 1);
    default:
      return 0;
  }
}

BOOL IsChild(HWND parent, HWND hwnd) {
  const win16::Window* w = win16::FindWindow(hwnd);
  while (w != nullptr && w->parent != 0) {
    if (w->parent == parent) return TRUE;
    w = win16::FindWindow(w->parent);
  }
  return FALSE;
}

LRESULT SendMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return 0;
  return w->proc(hwnd, msg, wp, lp);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  return proc == nullptr ? 0 : proc(hwnd, msg, wp, lp);
}
