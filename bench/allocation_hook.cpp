#include "allocation_hook.h"

#include <atomic>
#include <cstddef>
#include <cstdlib>

// The C library's own entry points, which the counting ones below hand the work to.
extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);

namespace {

// Some peers run threads of their own, so the count is atomic.
std::atomic<uint64_t> allocations{0};

void Count() {
  allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" void* malloc(size_t size) noexcept {
  Count();
  return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size) noexcept {
  Count();
  return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, size_t size) noexcept {
  Count();
  return __libc_realloc(block, size);
}

namespace bench {

uint64_t AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}

}  // namespace bench
