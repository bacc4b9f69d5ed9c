#include "tavimore/model/structure/MonolithStructure.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

ORVIK_DEFINE_CLASS(MonolithStructure, "com.veltrane.model.structure::MonolithStructure", SpaceStructure)

bool MonolithStructure::equals(const runtime::Value& other) const {
    if (!SpaceStructure::equals(other)) return false;
    auto o = other.as<MonolithStructure>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<MonolithStructure>& MonolithStructure::fields() {
    static const orvik::record::FieldTable<MonolithStructure> table =
        orvik::record::FieldTable<MonolithStructure>()
        .inherit(SpaceStructure::fields())
        .intField("victoryPoints", &MonolithStructure::_victoryPoints);
    return table;
}

void MonolithStructure::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void MonolithStructure::writeObject(orvik::object::ObjectOutputStream& output) const { fields().write(*this, output); }

}  // namespace tavimore::model::structure
