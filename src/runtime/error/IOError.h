#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: a file that cannot be opened, read or written.
class IOError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "IOError"; }
};

}  // namespace runtime::error
