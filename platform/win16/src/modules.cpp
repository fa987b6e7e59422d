// The module loader. A library module is a shared object that exports its entry points, its
// start-up routine and its module table; loading it makes the selectors of a 16-bit module
// (one for the data segment, one per entry asked for) and resolves its fixups the way Windows
// resolves a module's relocations before the start-up routine runs.
#include "modules.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "handle_table.h"
#include "names.h"
#include "selectors.h"
#include "win16/kernel.h"
#include "win16/live_objects.h"
#include "windows.h"

namespace win16 {
namespace {

constexpr WORD kFirstInstance = 0x0100;
constexpr WORD kInstanceStep = 0x10;
constexpr uint32_t kCodeLimit = 0xFFFF;

HandleTable<Module>& Modules() {
  static HandleTable<Module> modules(kFirstInstance, kInstanceStep);
  return modules;
}

LiveCounter gModules("modules");

// The index of the entry with `ordinal`, or -1.
int EntryByOrdinal(const ModuleTable& t, WORD ordinal) {
  for (WORD i = 0; i < t.entryCount; ++i) {
    if (t.entries[i].ordinal == ordinal) return i;
  }
  return -1;
}

int EntryByName(const ModuleTable& t, const char* name) {
  for (WORD i = 0; i < t.entryCount; ++i) {
    if (t.entries[i].name != nullptr && SameNameIgnoringCase(t.entries[i].name, name)) return i;
  }
  return -1;
}

// The far address of an entry: its code selector, made at the first request and kept for the
// module's life. 0 when the entry's symbol is not exported.
FARPROC EntryAddress(Module& m, int index) {
  WORD& sel = m.codeSelectors[static_cast<size_t>(index)];
  if (sel == 0) {
    void* code = dlsym(m.library, m.table->entries[index].name);
    if (code == nullptr) return 0;
    sel = AllocSelector(code, kCodeLimit, SegmentKind::Code, SelectorOwner::ModuleCode);
  }
  return MAKELP(sel, 0);
}

// Undoes a load, partial or whole: resources, cursors, selectors, the shared object.
void Unload(HINSTANCE h) {
  std::unique_ptr<Module> m = Modules().Remove(h);
  if (!m) return;
  DestroyModuleCursors(h);
  UnregisterModuleClasses(h);
  FreeModuleResources(*m);
  for (WORD sel : m->codeSelectors) {
    if (sel != 0) FreeSelector(sel, SelectorOwner::ModuleCode);
  }
  if (m->dataSelector != 0) FreeSelector(m->dataSelector, SelectorOwner::ModuleData);
  dlclose(m->library);
  gModules.Remove();
}

bool ApplyFixups(Module& m) {
  const ModuleTable& t = *m.table;
  if (t.fixupCount == 0) return true;
  if (t.dataSegment == nullptr || t.fixups == nullptr) return false;
  auto* ds = static_cast<BYTE*>(t.dataSegment);
  for (WORD i = 0; i < t.fixupCount; ++i) {
    const ModuleFixup& f = t.fixups[i];
    if (static_cast<DWORD>(f.dsOffset) + 4 > t.dataSize) return false;
    int entry = EntryByOrdinal(t, f.ordinal);
    if (entry < 0) return false;
    FARPROC target = EntryAddress(m, entry);
    if (target == 0) return false;
    for (int b = 0; b < 4; ++b) ds[f.dsOffset + b] = static_cast<BYTE>(target >> (8 * b));
  }
  return true;
}

// Gives an opened module its instance handle; 0 (and the module closed) when none is left.
HINSTANCE Register(std::string path, void* library, const ModuleTable* table) {
  auto module = std::make_unique<Module>();
  module->path = std::move(path);
  module->library = library;
  module->table = table;
  module->usage = 1;
  module->codeSelectors.assign(table->entryCount, 0);
  module->resources.assign(table->resourceCount, LoadedResource{});
  HINSTANCE h = Modules().Add(std::move(module));
  if (h == 0) {
    dlclose(library);
    return 0;
  }
  gModules.Add();
  return h;
}

// What the start-up routine may rely on: its data segment's selector and resolved fixups.
bool Prepare(Module& m) {
  const ModuleTable& t = *m.table;
  if (t.dataSegment != nullptr) {
    m.dataSelector =
        AllocSelector(t.dataSegment, t.dataSize - 1u, SegmentKind::Data, SelectorOwner::ModuleData);
    if (m.dataSelector == 0) return false;
  }
  return ApplyFixups(m);
}

bool TableIsSound(const ModuleTable* t) {
  if (t == nullptr || t->magic != kModuleMagic) return false;
  if (t->entryCount != 0 && t->entries == nullptr) return false;
  if (t->resourceCount != 0 && t->resources == nullptr) return false;
  if (t->dataSegment != nullptr && t->dataSize == 0) return false;
  return true;
}

}  // namespace

Module* FindModule(HINSTANCE h) {
  return Modules().Find(h);
}

std::string ResolveModulePath(const char* path) {
  char resolved[PATH_MAX];
  if (realpath(path, resolved) != nullptr) return resolved;
  return path;
}

HINSTANCE FindModuleByPath(const char* path) {
  std::string key = ResolveModulePath(path);
  HINSTANCE found = 0;
  Modules().ForEach([&](WORD h, const Module& m) {
    if (found == 0 && m.path == key) found = h;
  });
  return found;
}

LoadedResource* FindLoadedResource(HGLOBAL block) {
  LoadedResource* found = nullptr;
  if (block == 0) return nullptr;
  Modules().ForEach([&](WORD, Module& m) {
    for (LoadedResource& r : m.resources) {
      if (r.block == block) found = &r;
    }
  });
  return found;
}

}  // namespace win16

HINSTANCE LoadLibrary(LPCSTR path) {
  using namespace win16;
  if (path == nullptr || ::access(path, F_OK) != 0) return kLoadFileNotFound;
  if (HINSTANCE h = FindModuleByPath(path)) {
    ++FindModule(h)->usage;
    return h;
  }
  // The resolved path, so that a bare file name means the file here, not a library search.
  std::string resolved = ResolveModulePath(path);
  void* library = dlopen(resolved.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return kLoadInvalidModule;
  auto* table = static_cast<const ModuleTable*>(dlsym(library, kModuleTableSymbol));
  auto startup = reinterpret_cast<StartupProc>(dlsym(library, kStartupSymbol));
  if (!TableIsSound(table) || startup == nullptr) {
    dlclose(library);
    return kLoadInvalidModule;
  }
  HINSTANCE h = Register(std::move(resolved), library, table);
  if (h == 0) return kLoadInvalidModule;
  if (!Prepare(*FindModule(h)) ||
      startup(h, FindModule(h)->dataSelector, table->heapSize, "") == 0) {
    Unload(h);
    return kLoadInvalidModule;
  }
  return h;
}

void FreeLibrary(HINSTANCE h) {
  win16::Module* m = win16::FindModule(h);
  if (m == nullptr) return;
  if (--m->usage == 0) win16::Unload(h);
}

FARPROC GetProcAddress(HINSTANCE h, LPCSTR nameOrOrdinal) {
  using namespace win16;
  Module* m = FindModule(h);
  if (m == nullptr || nameOrOrdinal == nullptr) return 0;
  int entry =
      IS_INTRESOURCE(nameOrOrdinal)
          ? EntryByOrdinal(*m->table, static_cast<WORD>(reinterpret_cast<uintptr_t>(nameOrOrdinal)))
          : EntryByName(*m->table, nameOrOrdinal);
  return entry < 0 ? 0 : EntryAddress(*m, entry);
}

INT GetModuleFileName(HINSTANCE h, LPSTR buffer, INT size) {
  const win16::Module* m = win16::FindModule(h);
  if (m == nullptr || buffer == nullptr || size <= 0) return 0;
  lstrcpyn(buffer, m->path.c_str(), size);
  return lstrlen(buffer);
}
