/*
 * Registers the ancient-ally ability and defines its equality by class.
 */
#include "tavimore/model/speciesability/AncientAllySpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(AncientAllySpeciesAbility, "com.veltrane.model.speciesability::AncientAllySpeciesAbility",
                   SpeciesAbility)

bool AncientAllySpeciesAbility::equals(const runtime::Value& other) const {
    // The ability has no fields, so the class check is all that it adds to the base's test.
    return SpeciesAbility::equals(other) && other.is<AncientAllySpeciesAbility>();
}

}  // namespace tavimore::model::speciesability
