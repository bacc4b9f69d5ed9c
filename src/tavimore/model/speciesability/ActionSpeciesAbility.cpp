/*
 * Registers the common base of the action abilities and narrows equality to that group.
 */
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(ActionSpeciesAbility, "com.veltrane.model.speciesability::ActionSpeciesAbility", SpeciesAbility)

bool ActionSpeciesAbility::equals(const runtime::Value& other) const {
    // A passive ability passes the base's test but fails here.
    return SpeciesAbility::equals(other) && other.is<ActionSpeciesAbility>();
}

}  // namespace tavimore::model::speciesability
