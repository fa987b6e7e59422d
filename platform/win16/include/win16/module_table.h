// What a library module tells the loader about itself: the one table it exports besides its
// entry points and its start-up routine.
#pragma once

#include "win16/types.h"

namespace win16 {

#pragma pack(push, 1)
struct ModuleEntry {
  WORD ordinal;
  const char* name;  // the exported dynamic symbol of that entry
};

struct ModuleResource {
  WORD type;  // RT_GROUP_CURSOR, RT_BITMAP, RT_VERSION, ...
  WORD id;
  const BYTE* data;  // the resource in its Windows file format (a .cur file for a cursor
  DWORD size;        // group, a .bmp without its file header for a bitmap, VS_VERSIONINFO)
};

// The loader writes the 32-bit far address of entry `ordinal` at `dsOffset` of the module's
// data segment before it runs the start-up routine, as Windows resolves a module's relocations.
struct ModuleFixup {
  WORD dsOffset;
  WORD ordinal;
};

struct ModuleTable {
  DWORD magic;  // kModuleMagic
  const char* moduleName;
  const char* description;
  const ModuleEntry* entries;
  WORD entryCount;
  const ModuleResource* resources;
  WORD resourceCount;
  void* dataSegment;  // the automatic data segment, or nullptr
  WORD dataSize;
  WORD heapSize;
  const ModuleFixup* fixups;
  WORD fixupCount;
};
#pragma pack(pop)

constexpr DWORD kModuleMagic = 0x4D363157;  // "W16M"

// The names the loader looks up with dlsym.
constexpr const char* kModuleTableSymbol = "Win16ModuleTable";
constexpr const char* kStartupSymbol = "LibMain";

// The start-up routine: instance handle, data segment selector, heap size, command line.
// Nonzero when the library initialised.
using StartupProc = INT (*)(HINSTANCE, WORD dataSegment, WORD heapSize, LPCSTR commandLine);

}  // namespace win16
