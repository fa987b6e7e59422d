// The entry points every fuzz target defines, as libFuzzer calls them; the replay program calls
// them the same way for the checked-in inputs.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
