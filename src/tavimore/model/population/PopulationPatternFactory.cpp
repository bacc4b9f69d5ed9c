/*
 * Builds a pattern whose three resources start with equal values but separate lists.
 */
#include "tavimore/model/population/PopulationPatternFactory.h"

#include "tavimore/model/ModelUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::population {

ORVIK_DEFINE_CLASS(PopulationPatternFactory, "com.veltrane.model.population::PopulationPatternFactory", runtime::Object)

PopulationPatternPtr PopulationPatternFactory::standardPopulationPattern() const {
    // A lambda rather than one shared list, so each call makes a fresh list of the twelve values.
    auto table = [] { return ModelUtil::intList({2, 3, 4, 6, 8, 10, 12, 15, 18, 21, 24, 28}); };
    return std::make_shared<PopulationPattern>(table(), table(), table());
}

}  // namespace tavimore::model::population
