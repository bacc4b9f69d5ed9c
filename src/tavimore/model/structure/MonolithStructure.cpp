/*
 * Defines the monolith's class record and the table of its stored fields, which extends the one of
 * SpaceStructure.
 */
#include "tavimore/model/structure/MonolithStructure.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::structure {

ORVIK_DEFINE_CLASS(MonolithStructure, "com.veltrane.model.structure::MonolithStructure", SpaceStructure)

const orvik::record::FieldTable<MonolithStructure>& MonolithStructure::fields() {
    // Built once, on the first call. The base's fields must be inherited before victoryPoints is
    // added, or the key order changes.
    static const orvik::record::FieldTable<MonolithStructure> table =
        orvik::record::FieldTable<MonolithStructure>()
        .inherit(SpaceStructure::fields())
        .intField("victoryPoints", &MonolithStructure::_victoryPoints);
    return table;
}

}  // namespace tavimore::model::structure
