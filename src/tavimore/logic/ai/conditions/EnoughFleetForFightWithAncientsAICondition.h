#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightAICondition.h"

namespace tavimore::logic::ai::conditions {

// The fleet-for-fight condition of the ancient branches: a lone Cruiser or
// Dreadnought sent to a hex where the seat has no ships is forecast only once
// the seat's Dreadnought blueprint carries some upgrade part.
class EnoughFleetForFightWithAncientsAICondition : public EnoughFleetForFightAICondition {
    ORVIK_CLASS(EnoughFleetForFightWithAncientsAICondition)
public:
    EnoughFleetForFightWithAncientsAICondition(const std::shared_ptr<model::PlayerColor>& playerColor,
                                               const helper::AIConfig& aiConfig);
    ~EnoughFleetForFightWithAncientsAICondition() override;

    std::shared_ptr<BattleForecast> battleForecastsForFleet(const std::shared_ptr<Fleet>& fleet,
                                                            const std::shared_ptr<HexModel>& hexModel,
                                                            bool isIgnoredPlanetsAttack) override;
};

}  // namespace tavimore::logic::ai::conditions
