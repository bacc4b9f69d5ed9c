#pragma once

#include <memory>
#include <utility>

#include "orvik/memory/Arena.h"
#include "orvik/memory/ArenaAllocator.h"

namespace orvik::memory {

// std::make_shared, in the thread's open arena when there is one (object and
// count in one block of the arena; see ArenaScope), else on the heap.
template <class T, class... Args>
std::shared_ptr<T> makeShared(Args&&... args) {
    if (Arena* arena = Arena::current()) {
        return std::allocate_shared<T>(ArenaAllocator<T>(arena), std::forward<Args>(args)...);
    }
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace orvik::memory
