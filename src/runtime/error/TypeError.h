#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: a value of the wrong kind.
class TypeError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "TypeError"; }
};

}  // namespace runtime::error
