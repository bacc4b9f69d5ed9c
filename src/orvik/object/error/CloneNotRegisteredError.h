#pragma once

#include "runtime/error/Error.h"

namespace orvik::object::error {

// A class's clone did not record its copy with the cloning context.
class CloneNotRegisteredError : public runtime::error::Error {
public:
    explicit CloneNotRegisteredError(std::string message = {}, int32_t id = 0)
        : runtime::error::Error(std::move(message), id) {}
    const char* name() const noexcept override { return "CloneNotRegisteredError"; }
};

}  // namespace orvik::object::error
