#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: memory exhausted.
class MemoryError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "MemoryError"; }
};

}  // namespace runtime::error
