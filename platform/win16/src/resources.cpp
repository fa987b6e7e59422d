// Resources of loaded modules. A resource is named by type and integer id; loading copies it
// from the module image into a global block, shared by every LoadResource of that resource
// until the last FreeResource, and freed with the module at the latest.
#include <cstring>

#include "modules.h"
#include "win16/kernel.h"

namespace win16 {
namespace {

// An integer name: MAKEINTRESOURCE(id), or the text "#id" as Windows also accepts.
bool IntegerName(LPCSTR name, WORD* id) {
  if (name == nullptr) return false;
  if (IS_INTRESOURCE(name)) {
    *id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
    return true;
  }
  if (name[0] != '#' || name[1] == '\0') return false;
  DWORD value = 0;
  for (LPCSTR p = name + 1; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + static_cast<DWORD>(*p - '0');
    if (value > 0xFFFF) return false;
  }
  *id = static_cast<WORD>(value);
  return true;
}

const ModuleResource* ResourceOf(const Module& m, HRSRC r) {
  if (r == 0 || r > m.table->resourceCount) return nullptr;
  return &m.table->resources[r - 1];
}

}  // namespace

HRSRC FindModuleResource(const ModuleTable& table, WORD type, WORD id) {
  for (WORD i = 0; i < table.resourceCount; ++i) {
    if (table.resources[i].type == type && table.resources[i].id == id) {
      return static_cast<HRSRC>(i + 1);
    }
  }
  return 0;
}

void FreeModuleResources(Module& m) {
  for (LoadedResource& r : m.resources) {
    if (r.block != 0) GlobalFree(r.block);
    r = LoadedResource{};
  }
}

}  // namespace win16

HRSRC FindResource(HINSTANCE h, LPCSTR name, LPCSTR type) {
  const win16::Module* m = win16::FindModule(h);
  WORD id = 0;
  WORD typeId = 0;
  if (m == nullptr || !win16::IntegerName(name, &id) || !win16::IntegerName(type, &typeId)) {
    return 0;
  }
  return win16::FindModuleResource(*m->table, typeId, id);
}

HGLOBAL LoadResource(HINSTANCE h, HRSRC r) {
  win16::Module* m = win16::FindModule(h);
  if (m == nullptr) return 0;
  const win16::ModuleResource* res = win16::ResourceOf(*m, r);
  if (res == nullptr) return 0;
  win16::LoadedResource& loaded = m->resources[r - 1];
  if (loaded.block == 0) {
    if (res->size > 0 && res->data == nullptr) return 0;
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, res->size);
    if (block == 0) return 0;
    if (res->size > 0) std::memcpy(MapSL(GlobalLock(block)), res->data, res->size);
    GlobalUnlock(block);
    loaded.block = block;
  }
  ++loaded.usage;
  return loaded.block;
}

FARPTR LockResource(HGLOBAL h) {
  return GlobalLock(h);
}

BOOL FreeResource(HGLOBAL h) {
  win16::LoadedResource* loaded = win16::FindLoadedResource(h);
  if (loaded == nullptr) return FALSE;
  if (--loaded->usage == 0) {
    GlobalFree(loaded->block);
    *loaded = win16::LoadedResource{};
  }
  return TRUE;
}

DWORD SizeofResource(HINSTANCE h, HRSRC r) {
  const win16::Module* m = win16::FindModule(h);
  if (m == nullptr) return 0;
  const win16::ModuleResource* res = win16::ResourceOf(*m, r);
  return res == nullptr ? 0 : res->size;
}
