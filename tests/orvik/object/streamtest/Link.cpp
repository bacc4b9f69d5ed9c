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
    // The stream tests build cycles through links on purpose and break them
    // themselves, so the target is read as a back link.
    target = in.readBackLink("target");
}

}  // namespace streamtest
