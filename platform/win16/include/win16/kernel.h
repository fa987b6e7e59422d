// KERNEL: selectors, global memory, modules and resources, profile reads, the clock.
#pragma once

#include <string_view>

#include "win16/types.h"

// --- Selectors -------------------------------------------------------------------------------
// The selector table holds 8192 descriptors; a selector is (index << 3) | 7, as a protected-mode
// Windows program sees it. Selector 0 is the null selector. Each descriptor has a limit (the
// offset of its segment's last byte) and rights: a data selector reads and writes, the code
// selector of a module entry only executes.

// The native address that a far pointer stands for; nullptr for a null or free selector or an
// offset past the limit. It checks no extent and no rights: code that reads or writes through a
// far pointer maps it with win16::MapRead, win16::MapWrite or win16::FarString below.
WIN16_API void* MapSL(FARPTR p);
// A new selector for a native buffer of `size` bytes, 1 to 64 KB: its limit is the buffer's
// last byte. The far pointer is selector:0; 0 for a null buffer, a size out of range or a full
// table.
WIN16_API FARPTR MapLS(const void* native, DWORD size);
// Frees a selector made by MapLS.
WIN16_API void UnMapLS(FARPTR p);
// Whether reading or writing `size` bytes at a far pointer would fault (the null selector
// included), asked without faulting; nonzero when it would. A size of 0 is never bad.
WIN16_API BOOL IsBadReadPtr(FARPTR p, UINT size);
WIN16_API BOOL IsBadWritePtr(FARPTR p, UINT size);

namespace win16 {
// MapLS for a NUL-terminated string: the limit is its NUL. 0 for nullptr or a string that does
// not fit a segment.
WIN16_EXT FARPTR MapLSString(LPCSTR text);

// Access through a far pointer, checked as a protected-mode processor checks it: `size` bytes
// from the pointer must lie within the selector's limit, a write needs a writable selector, and
// the selector must be live. A refused access is a general protection fault (win16/platform.h),
// which ends the program and never returns here. The null selector maps to nullptr without a
// fault, whatever the offset, so that a handler can take a null pointer for "none".
WIN16_EXT const void* MapRead(FARPTR p, DWORD size);
WIN16_EXT void* MapWrite(FARPTR p, DWORD size);
// The NUL-terminated string at a far pointer, at most `max` characters of it: reading stops at
// the NUL or after `max` characters. A string whose reading would pass the limit faults. Empty,
// with a null data(), for the null selector.
WIN16_EXT std::string_view FarString(FARPTR p, DWORD max);
}  // namespace win16

// --- Global memory ---------------------------------------------------------------------------
constexpr UINT GMEM_FIXED = 0x0000;
constexpr UINT GMEM_MOVEABLE = 0x0002;
constexpr UINT GMEM_ZEROINIT = 0x0040;
constexpr UINT GMEM_DDESHARE = 0x2000;
constexpr UINT GHND = GMEM_MOVEABLE | GMEM_ZEROINIT;

WIN16_API HGLOBAL GlobalAlloc(UINT flags, DWORD bytes);
WIN16_API HGLOBAL GlobalReAlloc(HGLOBAL h, DWORD bytes, UINT flags);
WIN16_API HGLOBAL GlobalFree(HGLOBAL h);  // 0 on success, h on failure
// selector:0 of the block; the lock count goes up by one.
WIN16_API FARPTR GlobalLock(HGLOBAL h);
WIN16_API BOOL GlobalUnlock(HGLOBAL h);  // nonzero while the block stays locked
WIN16_API DWORD GlobalSize(HGLOBAL h);
WIN16_API UINT GlobalFlags(HGLOBAL h);  // low byte: lock count
// Moves every unlocked movable block to new memory; the old memory is poisoned and freed.
WIN16_API DWORD GlobalCompact(DWORD minFree);

// --- Modules ---------------------------------------------------------------------------------
// Loads a library module by path and runs its start-up routine. Below 32 is an error code.
WIN16_API HINSTANCE LoadLibrary(LPCSTR path);
namespace win16 {
constexpr HINSTANCE kLoadFileNotFound = 2;    // no file at the path
constexpr HINSTANCE kLoadInvalidModule = 11;  // not a module, or its start-up routine refused
}  // namespace win16
WIN16_API void FreeLibrary(HINSTANCE h);
// By name, or by ordinal through MAKEINTRESOURCE(ordinal). 0 when absent.
WIN16_API FARPROC GetProcAddress(HINSTANCE h, LPCSTR nameOrOrdinal);
WIN16_API INT GetModuleFileName(HINSTANCE h, LPSTR buffer, INT size);

// --- Resources -------------------------------------------------------------------------------
constexpr WORD RT_CURSOR = 1;
constexpr WORD RT_BITMAP = 2;
constexpr WORD RT_ICON = 3;
constexpr WORD RT_GROUP_CURSOR = 12;
constexpr WORD RT_GROUP_ICON = 14;
constexpr WORD RT_VERSION = 16;

WIN16_API HRSRC FindResource(HINSTANCE h, LPCSTR name, LPCSTR type);
WIN16_API HGLOBAL LoadResource(HINSTANCE h, HRSRC r);
WIN16_API FARPTR LockResource(HGLOBAL h);
WIN16_API BOOL FreeResource(HGLOBAL h);
WIN16_API DWORD SizeofResource(HINSTANCE h, HRSRC r);

// --- Version information (VER) ---------------------------------------------------------------
// Reads the version resource (16-bit VS_VERSIONINFO layout) of the module at a path: the loaded
// one, or the file opened for the call without running its start-up routine. A copy cut to a
// smaller buffer has its root length cut to match, so queries stay inside it.
WIN16_API DWORD GetFileVersionInfoSize(LPCSTR path, DWORD* handle);
WIN16_API BOOL GetFileVersionInfo(LPCSTR path, DWORD handle, DWORD size, void* data);
// "\\" gives the fixed file information; "\\StringFileInfo\\040904E4\\FileVersion" a string.
WIN16_API BOOL VerQueryValue(const void* block, LPCSTR subBlock, void** value, UINT* size);

#pragma pack(push, 1)
struct VS_FIXEDFILEINFO {
  DWORD dwSignature;  // 0xFEEF04BD
  DWORD dwStrucVersion;
  DWORD dwFileVersionMS;
  DWORD dwFileVersionLS;
  DWORD dwProductVersionMS;
  DWORD dwProductVersionLS;
  DWORD dwFileFlagsMask;
  DWORD dwFileFlags;
  DWORD dwFileOS;
  DWORD dwFileType;
  DWORD dwFileSubtype;
  DWORD dwFileDateMS;
  DWORD dwFileDateLS;
};
#pragma pack(pop)
static_assert(sizeof(VS_FIXEDFILEINFO) == 52);

// --- Profile (WIN.INI) -----------------------------------------------------------------------
WIN16_API INT GetProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer,
                               INT size);
WIN16_API INT GetProfileInt(LPCSTR section, LPCSTR key, INT defaultValue);
// Sets a key of WIN.INI; a null value removes the key, a null key the whole section. The next
// read sees the change. FALSE when there is no WIN.INI, the file cannot be written, or a name
// or value would not stay one line of its section.
WIN16_API BOOL WriteProfileString(LPCSTR section, LPCSTR key, LPCSTR value);

// --- Strings ---------------------------------------------------------------------------------
WIN16_API INT lstrlen(LPCSTR s);
WIN16_API LPSTR lstrcpy(LPSTR dst, LPCSTR src);
WIN16_API LPSTR lstrcpyn(LPSTR dst, LPCSTR src, INT size);
WIN16_API LPSTR lstrcat(LPSTR dst, LPCSTR src);
WIN16_API INT lstrcmp(LPCSTR a, LPCSTR b);

// --- Time ------------------------------------------------------------------------------------
// Milliseconds since the system started; virtual in tests and scenarios (win16/clock.h).
WIN16_API DWORD GetCurrentTime();
WIN16_API DWORD GetTickCount();
