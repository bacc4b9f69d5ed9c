#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace streamtest {

// A registered class that is not Serializable.
class Opaque : public runtime::Object {
    ORVIK_CLASS(Opaque)
public:
    Opaque() = default;
    std::string toString() const override { return "opaque"; }
};

}  // namespace streamtest
