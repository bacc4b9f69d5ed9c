#pragma once

#include <cstdint>

namespace orvik::collection {

// Library-internal arithmetic shared by the collections and their iterators.
class CollectionSupport {
public:
    CollectionSupport() = delete;

    // 32-bit sum that wraps like the counters and cursors do, instead of a
    // signed overflow.
    static constexpr int32_t wrapAdd(int32_t a, int32_t b) noexcept {
        return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
    }
};

}  // namespace orvik::collection
