/*
 * Defines the colonize action's class record and its equality, which rests on class alone.
 */
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability::coreability {

ORVIK_DEFINE_CLASS(ColonizeSpeciesAbility, "com.veltrane.model.speciesability.coreability::ColonizeSpeciesAbility",
                   speciesability::ActionSpeciesAbility)

bool ColonizeSpeciesAbility::equals(const runtime::Value& other) const {
    // Adds no field test, so two separately made colonize actions match.
    return speciesability::ActionSpeciesAbility::equals(other) && other.is<ColonizeSpeciesAbility>();
}

}  // namespace tavimore::model::speciesability::coreability
