/*
 * Wraps the upkeep list of an influence track in a value that can be stored and compared. The
 * constructor copies the given list, so later changes by the caller do not reach a pattern that
 * several tracks share. The accessor gives out that inner list itself, so whoever reads it must
 * not change it.
 */
#include "tavimore/model/influence/InfluencePattern.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::influence {

using runtime::Value;

ORVIK_DEFINE_CLASS(InfluencePattern, "com.veltrane.model.influence::InfluencePattern", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

InfluencePattern::InfluencePattern(const orvik::collection::ArrayListPtr& pattern)
    : _pattern(ModelUtil::copyOf(pattern.get())) {}

const orvik::record::FieldTable<InfluencePattern>& InfluencePattern::fields() {
    static const orvik::record::FieldTable<InfluencePattern> table =
        orvik::record::FieldTable<InfluencePattern>()
        .ownedList("pattern", &InfluencePattern::_pattern);
    return table;
}

}  // namespace tavimore::model::influence
