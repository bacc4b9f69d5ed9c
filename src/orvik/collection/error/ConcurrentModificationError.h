#pragma once

#include "runtime/error/Error.h"

namespace orvik::collection::error {

// A collection was changed structurally behind the back of one of its
// iterators or views. The library always raises it with an empty message.
class ConcurrentModificationError : public runtime::error::Error {
public:
    explicit ConcurrentModificationError(std::string message = {}, int32_t id = 0)
        : runtime::error::Error(std::move(message), id) {}
    const char* name() const noexcept override { return "ConcurrentModificationError"; }
};

}  // namespace orvik::collection::error
