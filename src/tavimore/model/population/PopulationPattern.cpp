/*
 * Implements the three income tables as lists the pattern owns, and describes them once in a field
 * table. The constructor copies the lists it is given, so a later change to a caller's list can't
 * reach the tracks that share this pattern. The record base works from the field table.
 */
#include "tavimore/model/population/PopulationPattern.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::population {

using orvik::collection::ArrayListPtr;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(PopulationPattern, "com.veltrane.model.population::PopulationPattern", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

PopulationPattern::PopulationPattern(const ArrayListPtr& moneyPattern, const ArrayListPtr& sciencePattern,
                                     const ArrayListPtr& materialsPattern)
    : _moneyPattern(ModelUtil::copyOf(moneyPattern.get())),
      _sciencePattern(ModelUtil::copyOf(sciencePattern.get())),
      _materialsPattern(ModelUtil::copyOf(materialsPattern.get())) {}

// The static local is built on the first call and reused from then on. A new stored list must be
// added to this chain as well as to the class, and its place in the chain sets its key order.
const orvik::record::FieldTable<PopulationPattern>& PopulationPattern::fields() {
    static const orvik::record::FieldTable<PopulationPattern> table =
        orvik::record::FieldTable<PopulationPattern>()
        .ownedList("moneyPattern", &PopulationPattern::_moneyPattern)
        .ownedList("sciencePattern", &PopulationPattern::_sciencePattern)
        .ownedList("materialsPattern", &PopulationPattern::_materialsPattern);
    return table;
}

}  // namespace tavimore::model::population
