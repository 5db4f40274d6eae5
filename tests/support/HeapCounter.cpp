/*
 * Replaces the global allocation operators: each form of operator new adds one to a shared atomic
 * counter and takes its memory from malloc, and each form of operator delete hands it back to
 * free. Releases leave the counter alone, so it is a running total of requests and not of live
 * blocks.
 */
#include "support/HeapCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};

void* counted(std::size_t size) noexcept {
    ++gAllocations;
    // malloc(0) may return null, which the throwing form would turn into bad_alloc, so an empty
    // request asks for one byte.
    return std::malloc(size ? size : 1);
}
} // namespace

long wa::test::heapAllocations() {
    return gAllocations.load();
}

// Every form pairs malloc with free (std::stable_sort takes nothrow new and plain delete);
// GCC cannot see that and warns about a mismatch.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (void* p = counted(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // The plain form does the counting; counting here as well would record an array twice.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
