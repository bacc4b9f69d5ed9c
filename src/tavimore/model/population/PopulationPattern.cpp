#include "tavimore/model/population/PopulationPattern.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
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

bool PopulationPattern::equals(const Value& other) const {
    auto pattern = other.as<PopulationPattern>();
    return pattern && ObjectUtil::equals(Value(_moneyPattern), Value(pattern->_moneyPattern)) &&
           ObjectUtil::equals(Value(_sciencePattern), Value(pattern->_sciencePattern)) &&
           ObjectUtil::equals(Value(_materialsPattern), Value(pattern->_materialsPattern));
}

void PopulationPattern::readObject(orvik::object::ObjectInputStream& input) {
    auto money = ModelUtil::readList(input, "moneyPattern");
    auto science = ModelUtil::readList(input, "sciencePattern");
    auto materials = ModelUtil::readList(input, "materialsPattern");
    _moneyPattern = std::move(money);
    _sciencePattern = std::move(science);
    _materialsPattern = std::move(materials);
}

void PopulationPattern::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_moneyPattern), "moneyPattern");
    output.writeObject(Value(_sciencePattern), "sciencePattern");
    output.writeObject(Value(_materialsPattern), "materialsPattern");
}

}  // namespace tavimore::model::population
