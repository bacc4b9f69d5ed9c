#pragma once

#include <cstdint>

#include "runtime/ClassDecl.h"
#include "runtime/ProtocolSlot.h"
#include "runtime/Value.h"

namespace orvik::object {

// Natural order: negative, zero or positive as this orders before, with or
// after the other value. Callers use only the sign.
class Comparable : public runtime::ProtocolSlot<2> {
    ORVIK_INTERFACE(Comparable)
public:
    virtual ~Comparable() = default;
    virtual int32_t compareTo(const runtime::Value& other) const = 0;
};

}  // namespace orvik::object
