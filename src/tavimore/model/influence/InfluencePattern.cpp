#include "tavimore/model/influence/InfluencePattern.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::influence {

using runtime::Value;

ORVIK_DEFINE_CLASS(InfluencePattern, "com.veltrane.model.influence::InfluencePattern", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

InfluencePattern::InfluencePattern(const orvik::collection::ArrayListPtr& pattern)
    : _pattern(ModelUtil::copyOf(pattern.get())) {}

bool InfluencePattern::equals(const Value& other) const {
    auto pattern = other.as<InfluencePattern>();
    return pattern && orvik::object::ObjectUtil::equals(Value(_pattern), Value(pattern->_pattern));
}

void InfluencePattern::readObject(orvik::object::ObjectInputStream& input) {
    _pattern = ModelUtil::readList(input, "pattern");
}

void InfluencePattern::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_pattern), "pattern");
}

}  // namespace tavimore::model::influence
