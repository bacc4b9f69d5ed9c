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

bool PopulationPattern::equals(const runtime::Value& other) const {
    auto o = other.as<PopulationPattern>();
    return o && fields().equals(*this, *o);
}

const orvik::record::FieldTable<PopulationPattern>& PopulationPattern::fields() {
    static const orvik::record::FieldTable<PopulationPattern> table =
        orvik::record::FieldTable<PopulationPattern>()
        .ownedList("moneyPattern", &PopulationPattern::_moneyPattern)
        .ownedList("sciencePattern", &PopulationPattern::_sciencePattern)
        .ownedList("materialsPattern", &PopulationPattern::_materialsPattern);
    return table;
}

void PopulationPattern::readObject(orvik::object::ObjectInputStream& input) { fields().read(*this, input); }

void PopulationPattern::writeObject(orvik::object::ObjectOutputStream& output) const { fields().write(*this, output); }

}  // namespace tavimore::model::population
