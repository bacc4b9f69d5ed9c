/*
 * Defines the pass action's class record and its equality by class.
 */
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability::coreability {

ORVIK_DEFINE_CLASS(PassSpeciesAbility, "com.veltrane.model.speciesability.coreability::PassSpeciesAbility",
                   speciesability::ActionSpeciesAbility)

bool PassSpeciesAbility::equals(const runtime::Value& other) const {
    // Separately made passes compare equal, so a pass can be found by value, not by pointer.
    return speciesability::ActionSpeciesAbility::equals(other) && other.is<PassSpeciesAbility>();
}

}  // namespace tavimore::model::speciesability::coreability
