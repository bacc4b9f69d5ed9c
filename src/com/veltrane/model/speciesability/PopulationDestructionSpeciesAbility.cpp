/*
 * Registers the class with the runtime under its qualified name and defines its equality, which
 * needs both the base's test and a value of this same type.
 */
#include "com/veltrane/model/speciesability/PopulationDestructionSpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace com::veltrane::model::speciesability {

ORVIK_DEFINE_CLASS(PopulationDestructionSpeciesAbility,
                   "com.veltrane.model.speciesability::PopulationDestructionSpeciesAbility", SpeciesAbility)

bool PopulationDestructionSpeciesAbility::equals(const runtime::Value& other) const {
    return SpeciesAbility::equals(other) && other.is<PopulationDestructionSpeciesAbility>();
}

}  // namespace com::veltrane::model::speciesability
