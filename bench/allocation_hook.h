// Counts the heap allocations of the whole program: linking allocation_hook.cpp puts a
// counting malloc, calloc and realloc in front of the C library's, so that operator new, the
// C library's own callers and every shared library of the process are counted alike.
#pragma once

#include <cstdint>

namespace bench {

// Allocations made since the program started.
uint64_t AllocationCount();

}  // namespace bench
