/*
 * Defines the trade action's class record and its equality, the base's test narrowed to this
 * class.
 */
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::model::speciesability::coreability {

ORVIK_DEFINE_CLASS(TradeSpeciesAbility, "com.veltrane.model.speciesability.coreability::TradeSpeciesAbility",
                   speciesability::ActionSpeciesAbility)

bool TradeSpeciesAbility::equals(const runtime::Value& other) const {
    // The base goes first; the class test then refuses every other kind of action.
    return speciesability::ActionSpeciesAbility::equals(other) && other.is<TradeSpeciesAbility>();
}

}  // namespace tavimore::model::speciesability::coreability
