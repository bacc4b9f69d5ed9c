#include "tavimore/model/structure/SpaceStructure.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

ORVIK_DEFINE_CLASS(SpaceStructure, "com.veltrane.model.structure::SpaceStructure", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

bool SpaceStructure::equals(const runtime::Value& other) const {
    auto o = other.as<SpaceStructure>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<SpaceStructure>& SpaceStructure::fields() {
    static const orvik::record::FieldTable<SpaceStructure> table =
        orvik::record::FieldTable<SpaceStructure>()
        .intField("cost", &SpaceStructure::_cost);
    return table;
}

void SpaceStructure::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void SpaceStructure::writeObject(orvik::object::ObjectOutputStream& output) const { fields().write(*this, output); }

}  // namespace tavimore::model::structure
