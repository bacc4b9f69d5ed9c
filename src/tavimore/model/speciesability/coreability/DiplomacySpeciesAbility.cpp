/*
 * Defines the diplomacy action's class record and an equality that compares no fields of its own.
 */
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability::coreability {

ORVIK_DEFINE_CLASS(DiplomacySpeciesAbility, "com.veltrane.model.speciesability.coreability::DiplomacySpeciesAbility",
                   speciesability::ActionSpeciesAbility)

bool DiplomacySpeciesAbility::equals(const runtime::Value& other) const {
    // The class test keeps it apart from other actions the base's test might accept.
    return speciesability::ActionSpeciesAbility::equals(other) && other.is<DiplomacySpeciesAbility>();
}

}  // namespace tavimore::model::speciesability::coreability
