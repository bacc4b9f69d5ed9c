#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace orvik::memory {

// A standard allocator for single objects made and dropped by the thousand
// (with std::allocate_shared): each thread keeps the blocks it frees, one
// free list per block type, and hands them out again instead of going back
// to the heap. Arrays and blocks freed while the thread ends go to the heap.
// A block may be freed on another thread than the one that made it; it then
// joins that thread's list.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() noexcept = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) {
        if (n == 1) {
            if (FreeList* list = freeList(); list && !list->blocks.empty()) {
                void* block = list->blocks.back();
                list->blocks.pop_back();
                return static_cast<T*>(block);
            }
        }
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* pointer, std::size_t n) noexcept {
        if (n == 1) {
            if (FreeList* list = freeList(); list && list->blocks.size() < kKept) {
                try {
                    list->blocks.push_back(pointer);
                    return;
                } catch (...) {
                    // No room to keep it: it goes back to the heap.
                }
            }
        }
        ::operator delete(pointer);
    }

    template <class U>
    bool operator==(const RecyclingAllocator<U>&) const noexcept {
        return true;
    }

private:
    // Blocks kept per type and thread, beyond which freed blocks go to the heap.
    static constexpr std::size_t kKept = 1024;

    struct FreeList {
        std::vector<void*> blocks;
        ~FreeList() {
            for (void* block : blocks) {
                ::operator delete(block);
            }
            gone() = true;
        }
    };
    // Set once the thread's list is destroyed: objects dropped later (by
    // other thread-local or static owners) free their blocks directly.
    static bool& gone() noexcept {
        thread_local bool flag = false;
        return flag;
    }
    static FreeList* freeList() noexcept {
        if (gone()) {
            return nullptr;
        }
        thread_local FreeList list;
        return &list;
    }
};

}  // namespace orvik::memory
