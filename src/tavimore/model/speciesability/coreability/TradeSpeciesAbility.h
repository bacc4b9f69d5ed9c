#pragma once

#include <memory>

#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::speciesability::coreability {

// The trade action; the rules make a new one for every list of choices.
class TradeSpeciesAbility : public speciesability::ActionSpeciesAbility {
    ORVIK_CLASS(TradeSpeciesAbility)
public:
    TradeSpeciesAbility() = default;

    bool equals(const runtime::Value& other) const override;
};

using TradeSpeciesAbilityPtr = std::shared_ptr<TradeSpeciesAbility>;

}  // namespace tavimore::model::speciesability::coreability
