#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "runtime/error/Error.h"

namespace quandrel::error {

// The turn engine was stopped from outside a dispatch on its arbiter.
class ArbiterIllegalStopError : public runtime::error::Error {
public:
    static constexpr const char* DEFAULT_MESSAGE = "arbiter can only be stopped from an even handler";

    explicit ArbiterIllegalStopError(std::string message = DEFAULT_MESSAGE, int32_t id = 0)
        : runtime::error::Error(std::move(message), id) {}
    const char* name() const noexcept override { return "ArbiterIllegalStopError"; }
};

}  // namespace quandrel::error
