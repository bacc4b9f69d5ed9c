#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: an operation not allowed now or not supported.
class IllegalOperationError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "IllegalOperationError"; }
};

}  // namespace runtime::error
