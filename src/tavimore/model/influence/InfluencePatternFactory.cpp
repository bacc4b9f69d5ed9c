/*
 * Builds the upkeep table with the standard numbers.
 */
#include "tavimore/model/influence/InfluencePatternFactory.h"

#include "tavimore/model/ModelUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::influence {

ORVIK_DEFINE_CLASS(InfluencePatternFactory, "com.veltrane.model.influence::InfluencePatternFactory", runtime::Object)

InfluencePatternPtr InfluencePatternFactory::standardInfluencePattern() const {
    // The position is the index: entry 4 is -3, and entry 12, the last, is -30.
    return std::make_shared<InfluencePattern>(
        ModelUtil::intList({0, 0, -1, -2, -3, -5, -7, -10, -13, -17, -21, -25, -30}));
}

}  // namespace tavimore::model::influence
