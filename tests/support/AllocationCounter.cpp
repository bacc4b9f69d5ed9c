/*
 * Replaces the global operator new and delete with versions over malloc and free that count calls
 * and requested bytes. The totals only grow, since the delete forms do not subtract, so a caller
 * measures a stretch of code by the difference of two readings.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Relaxed order is enough: each counter is a plain total, and no other data is published through
// it.
std::atomic<long> gAllocations{0};
std::atomic<long> gBytes{0};
}

namespace tavimore::test {

long allocationCount() noexcept {
    return gAllocations.load(std::memory_order_relaxed);
}

long allocatedBytes() noexcept {
    return gBytes.load(std::memory_order_relaxed);
}

}  // namespace tavimore::test

// GCC cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure, so a request for zero bytes asks
    // for one.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single form, so an array is counted once.
    return ::operator new(size);
}
// Libraries (the GL driver) that allocate without exceptions free through
// the same operator delete, so these must come from malloc too.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    gBytes.fetch_add(static_cast<long>(size), std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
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
#pragma GCC diagnostic pop
