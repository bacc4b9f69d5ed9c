#include "tavimore/model/reputation/ReputationPattern.h"

#include "tavimore/model/ModelUtil.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::reputation {

using runtime::Value;

ORVIK_DEFINE_CLASS(ReputationPattern, "com.veltrane.model.reputation::ReputationPattern", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

ReputationPattern::ReputationPattern(const orvik::collection::ArrayListPtr& pattern)
    : _pattern(ModelUtil::copyOf(pattern.get())) {}

bool ReputationPattern::equals(const Value& other) const {
    auto pattern = other.as<ReputationPattern>();
    return pattern && orvik::object::ObjectUtil::equals(Value(_pattern), Value(pattern->_pattern));
}

void ReputationPattern::readObject(orvik::object::ObjectInputStream& input) {
    _pattern = ModelUtil::readList(input, "pattern");
}

void ReputationPattern::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_pattern), "pattern");
}

}  // namespace tavimore::model::reputation
