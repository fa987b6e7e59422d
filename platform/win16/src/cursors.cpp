// Cursors: shapes loaded from a module's cursor groups, which belong to that module and die
// with it at the latest, and the shared system cursors, which are never counted or destroyed.
#include <memory>

#include "cursor_shapes.h"
#include "handle_table.h"
#include "modules.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "win16/user.h"

namespace win16 {
namespace {

// Cursors loaded from modules live in one handle table, beside two fixed handles that stand for
// the system cursors and have no entry there. LoadCursor parses a module's resource into a shape
// and stores it with its owner; GetCursorShape reads it back for either kind of handle. SetCursor
// records the current handle, and Destroy, shared by DestroyCursor and module unloading, keeps
// that record from naming a dead cursor.
constexpr HCURSOR kArrowHandle = 0x2000;
constexpr HCURSOR kIBeamHandle = 0x2004;
constexpr WORD kFirstCursor = 0x2010;
constexpr WORD kCursorStep = 4;
constexpr WORD kArrowId = 32512;
constexpr WORD kIBeamId = 32513;

struct Cursor {
  CursorShape shape;
  HINSTANCE owner;
};

struct Cursors {
  HandleTable<Cursor> table{kFirstCursor, kCursorStep};
  HCURSOR current = 0;
};

Cursors& State() {
  static Cursors cursors;
  return cursors;
}

LiveCounter gCursors("cursors");

bool IsSystemCursor(HCURSOR c) {
  return c == kArrowHandle || c == kIBeamHandle;
}

bool Destroy(HCURSOR c) {
  // System handles lie below kFirstCursor, so the table does not find them and destroying one
  // fails.
  if (!State().table.Remove(c)) return false;
  // The table reuses freed handles, so a stale current could come to name a cursor loaded later.
  if (State().current == c) State().current = 0;
  gCursors.Remove();
  return true;
}

}  // namespace

void DestroyModuleCursors(HINSTANCE h) {
  // Handles() returns a copy of the list, so Destroy can remove entries while the loop runs.
  for (HCURSOR c : State().table.Handles()) {
    if (State().table.Find(c)->owner == h) Destroy(c);
  }
}

bool GetCursorShape(HCURSOR cursor, CursorShape* shape) {
  if (shape == nullptr) return false;
  if (cursor == kArrowHandle) return SystemCursorShape(kArrowId, shape);
  if (cursor == kIBeamHandle) return SystemCursorShape(kIBeamId, shape);
  const Cursor* c = State().table.Find(cursor);
  if (c == nullptr) return false;
  *shape = c->shape;
  return true;
}

}  // namespace win16

HCURSOR LoadCursor(HINSTANCE hInstance, LPCSTR name) {
  using namespace win16;
  if (name == nullptr || !IS_INTRESOURCE(name)) return 0;
  auto id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
  if (hInstance == 0) {
    if (id == kArrowId) return kArrowHandle;
    if (id == kIBeamId) return kIBeamHandle;
    return 0;
  }
  const Module* m = FindModule(hInstance);
  if (m == nullptr) return 0;
  // An HRSRC is the resource's index plus 1: 3 means resources[2].
  HRSRC r = FindModuleResource(*m->table, RT_GROUP_CURSOR, id);
  if (r == 0) return 0;
  const ModuleResource& res = m->table->resources[r - 1];
  auto cursor = std::make_unique<Cursor>();
  if (!ParseCursorFile(res.data, res.size, &cursor->shape)) return 0;
  cursor->shape.resourceId = id;
  cursor->owner = hInstance;
  HCURSOR handle = State().table.Add(std::move(cursor));
  if (handle != 0) gCursors.Add();
  return handle;
}

HCURSOR SetCursor(HCURSOR cursor) {
  using namespace win16;
  HCURSOR previous = State().current;
  // An unknown handle changes nothing, and the result does not show it; 0 is accepted and leaves
  // no cursor current.
  if (cursor == 0 || IsSystemCursor(cursor) || State().table.Find(cursor) != nullptr) {
    State().current = cursor;
  }
  return previous;
}

HCURSOR GetCursor() {
  return win16::State().current;
}

BOOL DestroyCursor(HCURSOR cursor) {
  return win16::Destroy(cursor) ? TRUE : FALSE;
}
