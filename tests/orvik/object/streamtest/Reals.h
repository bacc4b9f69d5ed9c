#pragma once

#include <cstdint>

#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace streamtest {

// Typed members of every kind: reals (NaN and infinities included), 32-bit
// integers and a flag, written and read with the typed operations.
class Reals : public runtime::Object, public orvik::object::Serializable {
    ORVIK_CLASS(Reals)
public:
    double nan = 0;
    double negInf = 0;
    double posInf = 0;
    double real = 0;
    int32_t smallest = 0;
    uint32_t largest = 0;
    bool flag = false;

    void writeObject(orvik::object::ObjectOutputStream& out) const override;
    void readObject(orvik::object::ObjectInputStream& in) override;
};

}  // namespace streamtest
