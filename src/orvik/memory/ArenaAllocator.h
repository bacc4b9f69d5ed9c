#pragma once

#include <cstddef>
#include <limits>
#include <new>
#include <type_traits>

#include "orvik/memory/Arena.h"

namespace orvik::memory {

// A standard allocator over an arena, or over the heap when it has none.
// Containers never pass it on: a container copied, or assigned from another
// that uses another arena, keeps its own, so storage of one arena is only
// ever reached from objects of that arena (which keep it alive).
template <class T>
class ArenaAllocator {
    static_assert(alignof(T) <= Arena::ALIGNMENT, "arena storage is aligned for ordinary types only");

public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::false_type;
    using propagate_on_container_swap = std::false_type;
    using is_always_equal = std::false_type;

    // The heap.
    ArenaAllocator() noexcept = default;
    explicit ArenaAllocator(Arena* arena) noexcept : _arena(arena) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) noexcept : _arena(other.arena()) {}

    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        return static_cast<T*>(_arena ? _arena->allocate(bytes) : ::operator new(bytes));
    }
    void deallocate(T* pointer, std::size_t n) noexcept {
        if (_arena) {
            _arena->deallocate(pointer, n * sizeof(T));
        } else {
            ::operator delete(pointer);
        }
    }
    // A copy of a container starts on the heap.
    ArenaAllocator select_on_container_copy_construction() const noexcept { return {}; }

    Arena* arena() const noexcept { return _arena; }

    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const noexcept {
        return _arena == other.arena();
    }

private:
    Arena* _arena = nullptr;
};

}  // namespace orvik::memory
