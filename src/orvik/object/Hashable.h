#pragma once

#include <cstdint>

#include "runtime/ClassDecl.h"
#include "runtime/ProtocolSlot.h"

namespace orvik::object {

// A 32-bit hash that agrees with the class's equality; arithmetic inside it
// wraps at 32 bits (compute on uint32_t and convert at the end).
class Hashable : public runtime::ProtocolSlot<1> {
    ORVIK_INTERFACE(Hashable)
public:
    virtual ~Hashable() = default;
    virtual int32_t hashCode() const = 0;
};

}  // namespace orvik::object
