#include "tavimore/model/discovery/Discovery.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(Discovery, "com.veltrane.model.discovery::Discovery", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

bool Discovery::equals(const runtime::Value& other) const {
    auto o = other.as<Discovery>();
    return o && o->_victoryPoints == _victoryPoints;
}

void Discovery::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeInt(_victoryPoints, "victoryPoints");
}

void Discovery::readObject(orvik::object::ObjectInputStream& input) {
    _victoryPoints = input.readInt("victoryPoints");
}

}  // namespace tavimore::model::discovery
