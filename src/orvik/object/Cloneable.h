#pragma once

#include "runtime/ClassDecl.h"
#include "runtime/ProtocolSlot.h"
#include "runtime/Value.h"

namespace orvik::object {

class CloningContext;

// A copy made by the class's own rules (context null: a plain copy); with a context the copy is deep and
// graph-aware (the class records its copy with the context before copying
// its members).
class Cloneable : public runtime::ProtocolSlot<3> {
    ORVIK_INTERFACE(Cloneable)
public:
    virtual ~Cloneable() = default;
    virtual runtime::ObjectPtr clone(CloningContext* context) const = 0;
};

}  // namespace orvik::object
