/*
 * Registers the colonize action as an ActionSpeciesAbility and defines its equality; the class
 * adds no fields, so only a type check is added to the base's test.
 */
#include "com/veltrane/model/speciesability/coreability/ColonizeSpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace com::veltrane::model::speciesability::coreability {

ORVIK_DEFINE_CLASS(ColonizeSpeciesAbility, "com.veltrane.model.speciesability.coreability::ColonizeSpeciesAbility",
                   speciesability::ActionSpeciesAbility)

bool ColonizeSpeciesAbility::equals(const runtime::Value& other) const {
    return speciesability::ActionSpeciesAbility::equals(other) && other.is<ColonizeSpeciesAbility>();
}

}  // namespace com::veltrane::model::speciesability::coreability
