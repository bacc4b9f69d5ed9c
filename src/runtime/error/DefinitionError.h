#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: an operation that a subclass must supply and does not.
class DefinitionError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "DefinitionError"; }
};

}  // namespace runtime::error
