#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: text that is not valid JSON.
class SyntaxError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "SyntaxError"; }
};

}  // namespace runtime::error
