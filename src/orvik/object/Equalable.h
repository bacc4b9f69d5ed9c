#pragma once

#include "runtime/ClassDecl.h"
#include "runtime/ProtocolSlot.h"
#include "runtime/Value.h"

namespace orvik::object {

// Value equality defined by the class. Asked of the first value only, so an
// implementation tests the other value's class itself.
class Equalable : public runtime::ProtocolSlot<0> {
    ORVIK_INTERFACE(Equalable)
public:
    virtual ~Equalable() = default;
    virtual bool equals(const runtime::Value& other) const = 0;
};

}  // namespace orvik::object
