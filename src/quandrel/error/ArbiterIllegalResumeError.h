#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "runtime/error/Error.h"

namespace quandrel::error {

// An asynchronous arbiter was resumed more often than it was paused.
class ArbiterIllegalResumeError : public runtime::error::Error {
public:
    static constexpr const char* DEFAULT_MESSAGE = "arbiter can only be resumed outside of an even handler";

    explicit ArbiterIllegalResumeError(std::string message = DEFAULT_MESSAGE, int32_t id = 0)
        : runtime::error::Error(std::move(message), id) {}
    const char* name() const noexcept override { return "ArbiterIllegalResumeError"; }
};

}  // namespace quandrel::error
