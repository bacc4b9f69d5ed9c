#include "tavimore/model/structure/SpaceStructure.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

ORVIK_DEFINE_CLASS(SpaceStructure, "com.veltrane.model.structure::SpaceStructure", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

void SpaceStructure::readObject(orvik::object::ObjectInputStream& input) { _cost = input.readInt("cost"); }

void SpaceStructure::writeObject(orvik::object::ObjectOutputStream& output) const { output.writeInt(_cost, "cost"); }

bool SpaceStructure::equals(const runtime::Value& other) const {
    auto o = other.as<SpaceStructure>();
    return o && o->_cost == _cost;
}

}  // namespace tavimore::model::structure
