/*
 * Defines the base class of the structures and its field table, the single stored cost that
 * subclass tables build on.
 */
#include "tavimore/model/structure/SpaceStructure.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

ORVIK_DEFINE_CLASS(SpaceStructure, "com.veltrane.model.structure::SpaceStructure", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

const orvik::record::FieldTable<SpaceStructure>& SpaceStructure::fields() {
    // A function-local static: made on first use, so a subclass's table can inherit it whatever
    // the order of static initialization.
    static const orvik::record::FieldTable<SpaceStructure> table =
        orvik::record::FieldTable<SpaceStructure>()
        .intField("cost", &SpaceStructure::_cost);
    return table;
}

}  // namespace tavimore::model::structure
