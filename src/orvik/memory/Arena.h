#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace orvik::memory {

class ArenaScope;

// The storage of one object graph that is made all at once and dropped all
// at once (a partial copy of the game model, made many times per decision):
// while the arena is open, allocations are cut from a few large chunks, and
// giving one back costs a count. The chunks are freed when the last
// allocation comes back, so an object of the graph that outlives the rest
// keeps the arena alive instead of dangling.
//
// An arena is open while its ArenaScope lives, on the thread that opened it,
// and is that thread's current arena then (see makeShared, ArenaAllocator).
// Objects made in the scope must belong to the graph being made: a
// long-lived object made there keeps the whole arena alive. Once closed the
// arena hands out nothing more: a list of the graph that grows later takes
// its new storage from the heap, so the graph may live and change as long
// as it likes and be dropped on any thread.
class Arena {
    // Only ArenaScope makes arenas.
    struct Key {
        explicit Key() = default;
    };
    friend class ArenaScope;

public:
    // Every allocation is aligned so.
    static constexpr std::size_t ALIGNMENT = alignof(std::max_align_t);

    Arena(Key, std::size_t firstChunk);
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // The arena open on this thread, or null.
    static Arena* current() noexcept { return _current; }

    // From the arena's chunks while it is open, else from the heap.
    void* allocate(std::size_t bytes) {
#if !defined(__SANITIZE_ADDRESS__)
        // The room left is 0 once closed; a size that wrapped is 0 too.
        const std::size_t size = (bytes + ALIGNMENT - 1) & ~(ALIGNMENT - 1);
        if (size - 1 < static_cast<std::size_t>(_end - _next)) {
            void* pointer = _next;
            _next += size;
            _used += size;
            ++_made;
            return pointer;
        }
#endif
        return allocateSlowly(bytes);
    }
    // Takes back what allocate gave (with the same size), on any thread.
    void deallocate(void* pointer, std::size_t bytes) noexcept;

    // Chunk bytes cut so far.
    std::size_t used() const noexcept { return _used; }

private:
    static constexpr std::size_t MAX_CHUNKS = 24;

    // Ends the open phase; the arena owns itself from then on while
    // allocations are out, or goes at once when none are.
    static void close(std::unique_ptr<Arena> arena) noexcept;
    // A new chunk, a closed arena, the sanitizer's bookkeeping.
    void* allocateSlowly(std::size_t bytes);
    static std::size_t rounded(std::size_t bytes) noexcept;
    bool owns(const void* pointer) const noexcept;
    void addChunk(std::size_t atLeast);
    void giveBack() noexcept;

    static inline thread_local Arena* _current = nullptr;

    std::array<std::unique_ptr<std::byte[]>, MAX_CHUNKS> _chunks;
    std::array<std::size_t, MAX_CHUNKS> _chunkSizes{};
    std::size_t _chunkCount = 0;
    std::byte* _next = nullptr;
    std::byte* _end = nullptr;
    std::size_t _used = 0;
    // Allocations made while open, counted by the one thread that makes them.
    std::int64_t _made = 0;
    std::atomic<bool> _open{true};
    // Allocations out. While open it is OPEN_BIAS less those given back, so
    // no return reaches 0; closing adds what was made, less the bias.
    static constexpr std::int64_t OPEN_BIAS = std::int64_t{1} << 62;
    std::atomic<std::int64_t> _live{OPEN_BIAS};
    std::unique_ptr<Arena> _self;
};

}  // namespace orvik::memory
