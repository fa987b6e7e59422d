// Reading what a control hands the host through far pointers, no further than the segment of
// the pointer reaches: a model, its lists and texts, an event's parameter block.
#pragma once

#include <cstddef>

#include "win16/kernel.h"
#include "win16/types.h"

namespace vbhost {

// The native address of `bytes` bytes at a far pointer; nullptr when they run past the
// segment's limit or past the 64 KB an offset reaches.
inline void* MapSpan(FARPTR p, size_t bytes) {
  const size_t offset = OFFSETOF(p);
  if (bytes == 0 || offset + bytes - 1 > 0xFFFF) return nullptr;
  const FARPTR last = MAKELP(SELECTOROF(p), static_cast<WORD>(offset + bytes - 1));
  if (MapSL(last) == nullptr) return nullptr;
  return MapSL(p);
}

}  // namespace vbhost
