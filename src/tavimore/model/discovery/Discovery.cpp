/*
 * Describes the one stored field that discovery tiles have in common.
 */
#include "tavimore/model/discovery/Discovery.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

ORVIK_DEFINE_CLASS(Discovery, "com.veltrane.model.discovery::Discovery", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

const orvik::record::FieldTable<Discovery>& Discovery::fields() {
    // Built once, on the first call, so the subclass tables that inherit from it do not depend on
    // the order of static initialisation across source files.
    static const orvik::record::FieldTable<Discovery> table =
        orvik::record::FieldTable<Discovery>()
        .intField("victoryPoints", &Discovery::_victoryPoints);
    return table;
}

}  // namespace tavimore::model::discovery
