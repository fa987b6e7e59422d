// Window classes. Names compare without regard to case; a class belongs to the instance that
// registered it, and one registered with CS_GLOBALCLASS is found from any instance.
#include <cstring>
#include <memory>

#include "../display/system_classes.h"
#include "names.h"
#include "win16/kernel.h"
#include "windows.h"

namespace win16 {
namespace {

// The record is zeroed first, so a system class has instance 0, and CS_GLOBALCLASS is what lets
// FindClass return it to callers from other instances.
std::unique_ptr<WindowClass> SystemClass(const char* name, WNDPROC proc, INT extra, UINT style) {
  auto c = std::make_unique<WindowClass>();
  c->name = name;
  c->wc = WNDCLASS{};
  c->wc.style = style | CS_GLOBALCLASS;
  c->wc.lpfnWndProc = proc;
  c->wc.cbWndExtra = extra;
  // Points into the record's own string. The record lives on the heap, so the pointer holds when
  // the vector of classes grows and moves its elements.
  c->wc.lpszClassName = c->name.c_str();
  return c;
}

// The system's classes are there from the first look-up on, for every instance.
std::vector<std::unique_ptr<WindowClass>> SystemClasses() {
  std::vector<std::unique_ptr<WindowClass>> classes;
  classes.push_back(SystemClass("STATIC", StaticWindowProc, kStaticExtra, 0));
  classes.push_back(
      SystemClass("BUTTON", ButtonWindowProc, kButtonExtra, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS));
  return classes;
}

std::vector<std::unique_ptr<WindowClass>>& Classes() {
  static std::vector<std::unique_ptr<WindowClass>> classes = SystemClasses();
  return classes;
}

// Matches the exact instance and ignores CS_GLOBALCLASS, so a program can register its own
// "BUTTON" beside the system's.
WindowClass* FindOwnClass(LPCSTR name, HINSTANCE instance) {
  for (auto& c : Classes()) {
    if (c->wc.hInstance == instance && SameNameIgnoringCase(c->name, name)) return c.get();
  }
  return nullptr;
}

}  // namespace

WindowClass* FindClass(LPCSTR name, HINSTANCE instance) {
  if (name == nullptr || IS_INTRESOURCE(name)) return nullptr;
  // The caller's own class comes before a global one of the same name, so a program's "BUTTON"
  // hides the system's for that instance alone.
  if (WindowClass* own = FindOwnClass(name, instance)) return own;
  for (auto& c : Classes()) {
    if ((c->wc.style & CS_GLOBALCLASS) != 0 && SameNameIgnoringCase(c->name, name)) return c.get();
  }
  return nullptr;
}

void UnregisterModuleClasses(HINSTANCE instance) {
  auto& classes = Classes();
  std::erase_if(classes, [instance](const std::unique_ptr<WindowClass>& c) {
    // A class with windows left stays in the list, because each window reaches its class through a
    // pointer.
    return c->wc.hInstance == instance && c->windows == 0;
  });
}

}  // namespace win16

BOOL RegisterClass(const WNDCLASS* wc) {
  using namespace win16;
  if (wc == nullptr || wc->lpfnWndProc == nullptr || wc->lpszClassName == nullptr ||
      IS_INTRESOURCE(wc->lpszClassName) || wc->lpszClassName[0] == '\0' || wc->cbClsExtra < 0 ||
      wc->cbWndExtra < 0) {
    return FALSE;
  }
  if (FindOwnClass(wc->lpszClassName, wc->hInstance) != nullptr) return FALSE;
  auto c = std::make_unique<WindowClass>();
  // The whole structure is copied first, then its name pointers are turned to the record's own
  // strings, so the caller may reuse its buffers after the call. An integer menu name is kept as
  // it came.
  c->wc = *wc;
  c->name = wc->lpszClassName;
  if (wc->lpszMenuName != nullptr && !IS_INTRESOURCE(wc->lpszMenuName)) {
    c->menuName = wc->lpszMenuName;
    c->wc.lpszMenuName = c->menuName.c_str();
  }
  c->wc.lpszClassName = c->name.c_str();
  c->extra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
  Classes().push_back(std::move(c));
  return TRUE;
}

BOOL UnregisterClass(LPCSTR className, HINSTANCE hInstance) {
  using namespace win16;
  if (className == nullptr || IS_INTRESOURCE(className)) return FALSE;
  auto& classes = Classes();
  for (auto it = classes.begin(); it != classes.end(); ++it) {
    if ((*it)->wc.hInstance == hInstance && SameNameIgnoringCase((*it)->name, className)) {
      // Refuses while windows of the class exist, since erasing the record would leave their class
      // pointers dangling.
      if ((*it)->windows != 0) return FALSE;
      classes.erase(it);
      return TRUE;
    }
  }
  return FALSE;
}

BOOL GetClassInfo(HINSTANCE hInstance, LPCSTR className, WNDCLASS* wc) {
  const win16::WindowClass* c = win16::FindClass(className, hInstance);
  if (c == nullptr || wc == nullptr) return FALSE;
  *wc = c->wc;
  return TRUE;
}

INT GetClassName(HWND hwnd, LPSTR buffer, INT size) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr || buffer == nullptr || size <= 0) return 0;
  // Cuts the name to size - 1 characters and a NUL: with size 4, "BUTTON" gives "BUT" and the
  // result is 3.
  lstrcpyn(buffer, w->cls->name.c_str(), size);
  return lstrlen(buffer);
}

WORD GetClassWord(HWND hwnd, INT index) {
  const win16::Window* w = win16::FindWindow(hwnd);
  if (w == nullptr) return 0;
  const win16::WindowClass& c = *w->cls;
  if (index == GCW_STYLE) return c.wc.style;
  if (index == GCW_HCURSOR) return c.wc.hCursor;
  // Both bytes of the word must lie in the extra bytes: with 4 of them, index 2 is the last
  // accepted. The low byte comes first, so 0x34, 0x12 reads as 0x1234.
  if (index < 0 || static_cast<size_t>(index) + 2 > c.extra.size()) return 0;
  return static_cast<WORD>(c.extra[static_cast<size_t>(index)] |
                           (c.extra[static_cast<size_t>(index) + 1] << 8));
}
