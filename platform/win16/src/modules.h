// Loaded library modules, as the resource, version and cursor services see them.
#pragma once

#include <string>
#include <vector>

#include "win16/module_table.h"
#include "win16/types.h"

namespace win16 {

struct LoadedResource {
  HGLOBAL block = 0;  // the resource copied into a global block, 0 while not loaded
  WORD usage = 0;     // LoadResource calls not yet matched by FreeResource
};

struct Module {
  std::string path;         // as resolved at load, the key for loading the same file again
  void* library = nullptr;  // the dlopen handle
  const ModuleTable* table = nullptr;
  WORD usage = 0;
  WORD dataSelector = 0;
  std::vector<WORD> codeSelectors;        // by entry index; 0 until GetProcAddress first asks
  std::vector<LoadedResource> resources;  // by resource index
};

Module* FindModule(HINSTANCE h);
// The module loaded from `path`, or 0.
HINSTANCE FindModuleByPath(const char* path);
// The path as the loader keys it: resolved when the file exists, else as given.
std::string ResolveModulePath(const char* path);

// A module's resource by type and id: its index + 1 as the HRSRC, 0 when absent.
HRSRC FindModuleResource(const ModuleTable& table, WORD type, WORD id);
// The loaded resource whose block is `block`, in whichever module holds it; nullptr if none.
LoadedResource* FindLoadedResource(HGLOBAL block);
// Frees every resource block a module still holds; for FreeLibrary.
void FreeModuleResources(Module& m);
// Destroys the cursors loaded from a module; for FreeLibrary.
void DestroyModuleCursors(HINSTANCE h);

}  // namespace win16
