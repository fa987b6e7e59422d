// The selector table behind far pointers, as the rest of the layer uses it.
#pragma once

#include <cstdint>

#include "win16/types.h"

namespace win16 {

enum class SegmentKind : uint8_t { Data, Code };

// Who made a selector, so that each kind is freed only by its maker (UnMapLS frees only what
// MapLS made, never a global block's selector).
enum class SelectorOwner : uint8_t { Free, MapLS, GlobalBlock, ModuleData, ModuleCode };

// A new selector whose descriptor maps [base, base + limit]; 0 when the table is full.
WORD AllocSelector(const void* base, uint32_t limit, SegmentKind kind, SelectorOwner owner);
// Points a live selector at new memory (a block that moved or was reallocated).
void SetSelectorBase(WORD selector, const void* base, uint32_t limit);
// Frees a selector; false when it is not live or not made by `owner`.
bool FreeSelector(WORD selector, SelectorOwner owner);
SelectorOwner SelectorOwnerOf(WORD selector);
// How many bytes a far pointer reaches before its selector's limit; 0 for one that maps nothing.
uint32_t BytesWithinLimit(FARPTR p);

struct ProtectionFault;
// Tells the fault handler, reports the fault and ends the program.
[[noreturn]] void RaiseProtectionFault(const ProtectionFault& fault);
// The fault handler goes back to none (a fresh start between tests).
void ResetFaultHandler();

}  // namespace win16
