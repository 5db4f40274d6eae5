// Counts the heap allocations of the whole program, for the tests and benchmarks that show
// a steady frame allocates nothing. Linking wa_heap_counter replaces the global operator
// new (every plain, array and nothrow form, each paired with free) in that program.
#pragma once

namespace wa::test {

// Allocations since the program started; take the difference around what is measured.
long heapAllocations();

} // namespace wa::test
