#include "Link.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace streamtest {

ORVIK_DEFINE_CLASS(Link, "tests.streamtest::Link", runtime::Object, .implements<orvik::object::Serializable>())

void Link::writeObject(orvik::object::ObjectOutputStream& out) const {
    out.writeString(name, "name");
    out.writeObject(target, "target");
}

void Link::readObject(orvik::object::ObjectInputStream& in) {
    name = in.readString("name");
    target = in.readObject("target");
}

}  // namespace streamtest
