#pragma once

#include "runtime/error/Error.h"

namespace runtime::error {

// Error kind: a value of the wrong kind.
class TypeError : public Error {
public:
    using Error::Error;
    const char* name() const noexcept override { return "TypeError"; }

    // The runtime's error for following a null reference; its text is
    // written here and nowhere else.
    static TypeError nullReference() {
        return TypeError("Error #1009: Cannot access a property or method of a null object reference.");
    }
};

}  // namespace runtime::error
