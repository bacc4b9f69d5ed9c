#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "runtime/ClassDecl.h"
#include "runtime/ProtocolSlot.h"
#include "runtime/Value.h"

namespace orvik::object {

// An ordering of two values of any kind; a comparator is a value in its own
// right (compared and hashed).
class Comparator : public Equalable, public Hashable, public runtime::ProtocolSlot<5> {
    ORVIK_INTERFACE(Comparator)
public:
    using runtime::ProtocolSlot<5>::PROTOCOL_SLOT;
    virtual int32_t compare(const runtime::Value& a, const runtime::Value& b) const = 0;
};

using ComparatorPtr = std::shared_ptr<Comparator>;

}  // namespace orvik::object
