#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: a refused argument.
class ArgumentError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "ArgumentError"; }
};

}  // namespace runtime::error
