// Reading what a control hands the host through far pointers, no further than the segment of
// the pointer reaches: a model, its lists and texts, an event's parameter block. What lies
// outside is refused quietly, as absent, rather than faulted.
#pragma once

#include <cstddef>

#include "win16/kernel.h"
#include "win16/types.h"

namespace vbhost {

// The native address of `bytes` bytes at a far pointer, to read or write; nullptr when they run
// past the segment's limit or past the 64 KB an offset reaches, or when the selector is a code
// selector, which holds no data.
inline void* MapSpan(FARPTR p, size_t bytes) {
  if (bytes == 0 || bytes > 0xFFFF || IsBadWritePtr(p, static_cast<UINT>(bytes))) return nullptr;
  return MapSL(p);
}

}  // namespace vbhost
