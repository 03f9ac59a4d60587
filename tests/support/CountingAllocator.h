// Counts the heap allocations of a test binary by replacing its global operator new and
// delete. Include it in exactly one source of the binary (the replacements are definitions),
// and ask AllocationsDuring what a piece of code allocated.
#ifndef LUMONUMBER_TESTS_SUPPORT_COUNTINGALLOCATOR_H
#define LUMONUMBER_TESTS_SUPPORT_COUNTINGALLOCATOR_H

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace counting_allocator {

inline std::atomic<long long> g_allocations{0};

// Allocations made while fn runs.
template <typename Fn>
long long AllocationsDuring(Fn fn) {
    const long long before = g_allocations.load();
    fn();
    return g_allocations.load() - before;
}

}  // namespace counting_allocator

// These replacements pair malloc with free on purpose; GCC's -Wmismatched-new-delete sees
// free() on a pointer from operator new once they are inlined into a caller.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

void* operator new(std::size_t size) {
    counting_allocator::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size) {
    return ::operator new(size);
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

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

#endif  // LUMONUMBER_TESTS_SUPPORT_COUNTINGALLOCATOR_H
