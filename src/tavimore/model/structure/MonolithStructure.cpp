#include "tavimore/model/structure/MonolithStructure.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

ORVIK_DEFINE_CLASS(MonolithStructure, "com.veltrane.model.structure::MonolithStructure", SpaceStructure)

void MonolithStructure::readObject(orvik::object::ObjectInputStream& input) {
    // The base's key first, as written; both are read before either changes.
    int32_t cost = input.readInt("cost");
    int32_t victoryPoints = input.readInt("victoryPoints");
    setCost(cost);
    _victoryPoints = victoryPoints;
}

void MonolithStructure::writeObject(orvik::object::ObjectOutputStream& output) const {
    SpaceStructure::writeObject(output);
    output.writeInt(_victoryPoints, "victoryPoints");
}

bool MonolithStructure::equals(const runtime::Value& other) const {
    if (!SpaceStructure::equals(other)) return false;
    auto o = other.as<MonolithStructure>();
    return o && o->_victoryPoints == _victoryPoints;
}

}  // namespace tavimore::model::structure
