#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/action/AIInfluenceStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Vedeviz take over only what is worth its upkeep once they can afford
// to choose: from 5 money on, before the last round, a sector whose
// discovery is gone and that has fewer than 2 places left for them is
// refused. Everything else is the common influence strategy.
class VedevizAIInfluenceStrategy : public action::AIInfluenceStrategy {
    ORVIK_CLASS(VedevizAIInfluenceStrategy)
public:
    // The money from which the seat becomes choosy.
    static constexpr int32_t MONEY_TO_CHOOSE = 5;
    // The places a sector without its discovery must still offer.
    static constexpr int32_t PLACES_TO_OCCUPY = 2;

    using action::AIInfluenceStrategy::AIInfluenceStrategy;
    ~VedevizAIInfluenceStrategy() override;

    // A null hex or sector is the runtime's null-reference error once the
    // sector has to be looked at.
    bool isInfluenceSectorOnHexModel(const std::shared_ptr<model::board::HexModel>& hexModel,
                                     const model::player::PlayerModelPtr& playerModel,
                                     const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::strategies::species
