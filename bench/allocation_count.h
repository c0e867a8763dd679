// Counts every allocation of the process, the host library's and the
// modules' included: include it in exactly one file of a benchmark program,
// and read g_allocations around the frames that must allocate nothing.
#ifndef HW_BENCH_ALLOCATION_COUNT_H
#define HW_BENCH_ALLOCATION_COUNT_H

#include <atomic>
#include <cstdlib>
#include <new>

std::atomic<long> g_allocations{0};

void *operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC flags free() of memory from "new" once these are inlined, not knowing
// that this new is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

#endif
