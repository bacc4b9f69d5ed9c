#pragma once

#include "runtime/error/Error.h"

namespace engine::render {

// A drawing of its own needs the graphics context and there is none (the
// platform has no GPU, or the context is lost).
class MissingContextError : public runtime::error::Error {
public:
    MissingContextError() : Error("the graphics context is not available") {}
    const char* name() const noexcept override { return "MissingContextError"; }
};

}  // namespace engine::render
