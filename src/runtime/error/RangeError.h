#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: an index or position out of range, an exhausted iterator.
class RangeError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "RangeError"; }
};

}  // namespace runtime::error
