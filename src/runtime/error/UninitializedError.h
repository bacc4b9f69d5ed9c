#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: an operation used before its object is ready.
class UninitializedError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "UninitializedError"; }
};

}  // namespace runtime::error
