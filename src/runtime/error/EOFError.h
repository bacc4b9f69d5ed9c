#pragma once

#include "runtime/error/IOError.h"

namespace runtime::error {

// Error kind: a file or stream that holds fewer bytes than expected.
class EOFError : public IOError {
public:
    using IOError::IOError;
    const char* name() const noexcept override { return "EOFError"; }
};

}  // namespace runtime::error
