/*
 * Registers the field type with the runtime and describes its two integers in a table, which the
 * Record base works from.
 */
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::research::technologytrack {

ORVIK_DEFINE_CLASS(TechnologyTrackField, "com.veltrane.model.research.technologytrack::TechnologyTrackField",
                   runtime::Object, .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

const orvik::record::FieldTable<TechnologyTrackField>& TechnologyTrackField::fields() {
    // Built once, on the first call, and shared by all instances. It holds member pointers, not
    // values, so one table serves every field object.
    static const orvik::record::FieldTable<TechnologyTrackField> table =
        orvik::record::FieldTable<TechnologyTrackField>()
        .intField("discount", &TechnologyTrackField::_discount)
        .intField("victoryPoints", &TechnologyTrackField::_victoryPoints);
    return table;
}

}  // namespace tavimore::model::research::technologytrack
