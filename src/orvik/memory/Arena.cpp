#include "orvik/memory/Arena.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// What is not handed out, or was given back, stays poisoned, so the address
// checks see arena objects as they see heap ones.
#define ORVIK_ARENA_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define ORVIK_ARENA_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define ORVIK_ARENA_POISON(p, n) ((void)(p), (void)(n))
#define ORVIK_ARENA_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace orvik::memory {

static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= Arena::ALIGNMENT, "chunks come aligned from operator new[]");

Arena::Arena(Key, std::size_t firstChunk) { addChunk(firstChunk); }

Arena::~Arena() {
    for (std::size_t i = 0; i < _chunkCount; ++i) ORVIK_ARENA_UNPOISON(_chunks[i].get(), _chunkSizes[i]);
}

std::size_t Arena::rounded(std::size_t bytes) noexcept {
    return std::max(ALIGNMENT, (bytes + ALIGNMENT - 1) & ~(ALIGNMENT - 1));
}

void* Arena::allocateSlowly(std::size_t bytes) {
    if (!_open.load(std::memory_order_relaxed)) return ::operator new(bytes);
    if (bytes > SIZE_MAX - ALIGNMENT) throw std::bad_alloc();
    const std::size_t size = rounded(bytes);
    if (size > static_cast<std::size_t>(_end - _next)) addChunk(size);
    // Out of chunk slots: the heap, which deallocate recognises as not the arena's.
    if (!_next) return ::operator new(bytes);
    void* pointer = _next;
    _next += size;
    _used += size;
    ++_made;
    ORVIK_ARENA_UNPOISON(pointer, bytes);
    return pointer;
}

void Arena::deallocate(void* pointer, std::size_t bytes) noexcept {
    if (!owns(pointer)) {
        ::operator delete(pointer);
        return;
    }
    ORVIK_ARENA_POISON(pointer, rounded(bytes));
    if (_live.fetch_sub(1, std::memory_order_acq_rel) == 1) giveBack();
}

bool Arena::owns(const void* pointer) const noexcept {
    const auto* p = static_cast<const std::byte*>(pointer);
    // Newest first: a copy that fits its first chunk looks once.
    for (std::size_t i = _chunkCount; i-- > 0;) {
        const std::byte* begin = _chunks[i].get();
        if (p >= begin && p < begin + _chunkSizes[i]) return true;
    }
    return false;
}

void Arena::addChunk(std::size_t atLeast) {
    if (_chunkCount == MAX_CHUNKS) {
        _next = _end = nullptr;
        return;
    }
    const std::size_t doubled = _chunkCount ? _chunkSizes[_chunkCount - 1] * 2 : 0;
    const std::size_t size = rounded(std::max(atLeast, doubled));
    _chunks[_chunkCount] = std::make_unique_for_overwrite<std::byte[]>(size);
    _chunkSizes[_chunkCount] = size;
    _next = _chunks[_chunkCount].get();
    _end = _next + size;
    ORVIK_ARENA_POISON(_next, size);
    ++_chunkCount;
}

void Arena::close(std::unique_ptr<Arena> arena) noexcept {
    Arena& closing = *arena;
    closing._self = std::move(arena);
    closing._open.store(false, std::memory_order_release);
    closing._next = closing._end = nullptr;
    const std::int64_t change = closing._made - OPEN_BIAS;
    if (closing._live.fetch_add(change, std::memory_order_acq_rel) + change == 0) closing.giveBack();
}

void Arena::giveBack() noexcept {
    // The last allocation is back: the arena ends with this call.
    std::unique_ptr<Arena> self = std::move(_self);
}

}  // namespace orvik::memory
