#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: a class name the class registry lacks.
class ReferenceError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "ReferenceError"; }
};

}  // namespace runtime::error
