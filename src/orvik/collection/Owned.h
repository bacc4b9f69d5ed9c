#pragma once

#include <memory>
#include <utility>

#include "orvik/memory/MakeShared.h"

namespace orvik::collection {

// The constructor key of the collections that must be owned by a
// std::shared_ptr: their iterators, views and look-ups share the
// collection's ownership (Object::self), so a bare one would fail with
// std::bad_weak_ptr at its first walk. Only makeOwned can make a key, so
// such a collection can only be made owned (X::create(...) calls it). It is
// made in the thread's open arena when there is one (memory::ArenaScope).
class Owned {
    explicit Owned() = default;

    template <class T, class... Args>
    friend std::shared_ptr<T> makeOwned(Args&&... args);
};

template <class T, class... Args>
std::shared_ptr<T> makeOwned(Args&&... args) {
    return memory::makeShared<T>(Owned{}, std::forward<Args>(args)...);
}

}  // namespace orvik::collection
