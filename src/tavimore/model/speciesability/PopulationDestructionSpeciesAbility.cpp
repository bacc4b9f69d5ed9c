/*
 * Registers the population-destruction ability and defines its equality by class.
 */
#include "tavimore/model/speciesability/PopulationDestructionSpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability {

ORVIK_DEFINE_CLASS(PopulationDestructionSpeciesAbility,
                   "com.veltrane.model.speciesability::PopulationDestructionSpeciesAbility", SpeciesAbility)

bool PopulationDestructionSpeciesAbility::equals(const runtime::Value& other) const {
    // With no fields to compare, any two abilities of this class are equal; another kind of
    // ability fails the second test.
    return SpeciesAbility::equals(other) && other.is<PopulationDestructionSpeciesAbility>();
}

}  // namespace tavimore::model::speciesability
