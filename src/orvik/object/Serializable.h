#pragma once

#include "runtime/ClassDecl.h"
#include "runtime/ProtocolSlot.h"

namespace orvik::object {

class ObjectInputStream;
class ObjectOutputStream;

// Writes and reads the object's own members, each under a text key. The
// class can be made without arguments: the reader makes it empty, registers
// it and only then calls readObject.
class Serializable : public runtime::ProtocolSlot<4> {
    ORVIK_INTERFACE(Serializable)
public:
    virtual ~Serializable() = default;
    virtual void readObject(ObjectInputStream& input) = 0;
    virtual void writeObject(ObjectOutputStream& output) const = 0;
};

}  // namespace orvik::object
