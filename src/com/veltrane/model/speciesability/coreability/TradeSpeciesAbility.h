#pragma once

#include <memory>

#include "com/veltrane/model/speciesability/ActionSpeciesAbility.h"

namespace com::veltrane::model::speciesability::coreability {

// The trade action; the rules make a new one for every list of choices.
class TradeSpeciesAbility : public speciesability::ActionSpeciesAbility {
    ORVIK_CLASS(TradeSpeciesAbility)
public:
    TradeSpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using TradeSpeciesAbilityPtr = std::shared_ptr<TradeSpeciesAbility>;

}  // namespace com::veltrane::model::speciesability::coreability
