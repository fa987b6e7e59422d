// Counts the allocations a program makes through operator new, for the checks that an
// operation of the number text engine works in its fixed buffers alone. Linking this file
// replaces the program's operator new and delete.
#pragma once

namespace numtext_test {

// Allocations made through operator new since the program started.
int AllocationCount();

}  // namespace numtext_test
