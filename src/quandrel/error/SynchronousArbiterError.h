/*
 * Defines an error that hands its message and id to the runtime's Error base, with a default for
 * each.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "runtime/error/Error.h"

namespace quandrel::error {

// A synchronous arbiter was asked to pause or resume.
class SynchronousArbiterError : public runtime::error::Error {
public:
    static constexpr const char* DEFAULT_MESSAGE = "This is a synchronous arbiter instance - it cannot be paused";

    explicit SynchronousArbiterError(std::string message = DEFAULT_MESSAGE, int32_t id = 0)
        : runtime::error::Error(std::move(message), id) {}
    // A string literal, so the pointer outlives the error object.
    const char* name() const noexcept override { return "SynchronousArbiterError"; }
};

}  // namespace quandrel::error
