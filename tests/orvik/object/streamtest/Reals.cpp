/*
 * Registers the record and moves its seven members through the stream's typed calls, each under
 * the member's own name. Writer and reader use the same key and matching kinds for each member, so
 * a change on one side needs the same change on the other.
 */
#include "Reals.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace streamtest {

ORVIK_DEFINE_CLASS(Reals, "tests.streamtest::Reals", runtime::Object, .implements<orvik::object::Serializable>())

void Reals::writeObject(orvik::object::ObjectOutputStream& out) const {
    out.writeNumber(nan, "nan");
    out.writeNumber(negInf, "negInf");
    out.writeNumber(posInf, "posInf");
    out.writeNumber(real, "real");
    out.writeInt(smallest, "smallest");
    out.writeUnsignedInt(largest, "largest");
    out.writeBoolean(flag, "flag");
}

void Reals::readObject(orvik::object::ObjectInputStream& in) {
    nan = in.readNumber("nan");
    negInf = in.readNumber("negInf");
    posInf = in.readNumber("posInf");
    real = in.readNumber("real");
    smallest = in.readInt("smallest");
    largest = in.readUnsignedInt("largest");
    flag = in.readBoolean("flag");
}

}  // namespace streamtest
