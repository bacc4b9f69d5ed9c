#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/BattleForecast.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::strategies::combat {

// The answer to a retreat question in a space battle: a type retreats when
// it must, and otherwise only when the ships at stake are worth saving
// (more than one and a half rounds of the seat's materials income, not a
// lone interceptor, not in the last round) and ten simulated plays of the
// battle give the seat a win chance of at most 0.3. It retreats to the
// first hex the rules offer.
//
// The plays run on a battle copy of the model with the helper's fixed seed,
// so the answer is a function of the model alone; they are one protected
// step, simulateRetreatAction (the helper's simulation), that tests script.
class AIBattleRetreatStrategy : public AIStrategy {
    ORVIK_CLASS(AIBattleRetreatStrategy)
public:
    using HexModelPtr = std::shared_ptr<model::board::HexModel>;

    // Above this many rounds of materials income the ships of a type are
    // worth a retreat.
    static constexpr double shipsCostFactorForRetreat() noexcept { return 1.5; }

    AIBattleRetreatStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIBattleRetreatStrategy() override;

    // One BattleRetreatRequest. A hex index off the board, a seat without
    // ships there, a model without a battle (when a forecast is needed) or a
    // retreat without a hex to go to is the null-reference error.
    RequestsPtr requestsWithBattleHexModelIndex(int32_t battleHexModelIndex,
                                                const std::shared_ptr<model::ship::ShipType>& shipType,
                                                bool isObligatoryRetreat,
                                                const model::player::PlayerModelPtr& playerModel);

    // The model's current battle from the seat's side: its attacking fleet,
    // defender and hex, and the share of the ten plays the seat wins. The
    // hex argument is not read.
    virtual std::shared_ptr<model::combat::BattleForecast> battleForecastsForRetreat(
        const model::player::PlayerModelPtr& playerModel, const HexModelPtr& hexModel);
    // The first hex the rules let the seat's type retreat to.
    virtual HexModelPtr retreatingHexModelForShipType(const std::shared_ptr<model::ship::ShipType>& shipType,
                                                      const model::player::PlayerModelPtr& playerModel,
                                                      const HexModelPtr& hexModel, const helper::AIConfig& aiConfig);
    virtual request::combat::BattleRetreatRequestPtr battleRetreatRequestWithIsRetreat(
        bool isRetreat, int32_t retreatingHexModelIndex, int32_t battleHexModelIndex,
        const std::shared_ptr<model::ship::ShipType>& shipType, bool isObligatoryRetreat,
        const model::player::PlayerModelPtr& playerModel);

protected:
    // Plays the current battle of the configuration's model battlesCount
    // times from its retreat phase, each on a fresh battle copy, from one
    // generator with the helper's fixed seed; counts the plays in which the
    // attacker still has ships on the battle hex and those in which not.
    virtual void simulateRetreatAction(int32_t battlesCount, int32_t& attackerWins, int32_t& attackerLosses,
                                       const helper::AIConfig& aiConfig);
};

using AIBattleRetreatStrategyPtr = std::shared_ptr<AIBattleRetreatStrategy>;

}  // namespace tavimore::logic::ai::strategies::combat
