/*
 * Adds a veto in front of the inherited forecast for single heavy ships. The inherited evaluate
 * reaches it through the virtual battleForecastsForFleet, and a null return drops that fleet from
 * the candidates before any battle is estimated. Target filtering, holds and the choice of fleets
 * stay those of the base class.
 */
#include "tavimore/logic/ai/conditions/EnoughFleetForFightWithAncientsAICondition.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::conditions {

ORVIK_DEFINE_CLASS(EnoughFleetForFightWithAncientsAICondition,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition::EnoughFleetForFightWithAncientsAICondition",
                   EnoughFleetForFightAICondition)

EnoughFleetForFightWithAncientsAICondition::EnoughFleetForFightWithAncientsAICondition(
    const std::shared_ptr<model::PlayerColor>& playerColor, const helper::AIConfig& aiConfig)
    : EnoughFleetForFightAICondition(playerColor, aiConfig) {}

EnoughFleetForFightWithAncientsAICondition::~EnoughFleetForFightWithAncientsAICondition() = default;

std::shared_ptr<model::combat::BattleForecast> EnoughFleetForFightWithAncientsAICondition::battleForecastsForFleet(
    const std::shared_ptr<Fleet>& fleet, const std::shared_ptr<HexModel>& hexModel, bool isIgnoredPlanetsAttack) {
    using model::ship::ShipType;
    const auto& attackers = RulesSupport::present(fleet);
    const auto& color = RulesSupport::present(currentPlayerModel()).color();
    bool lone = attackers.shipCount(ShipType::Interceptor()) + attackers.shipCount(ShipType::Cruiser()) +
                    attackers.shipCount(ShipType::Dreadnought()) + attackers.shipCount(ShipType::Starbase()) ==
                1;
    // Together with lone this means the single ship is a Cruiser or a Dreadnought. A Cruiser with
    // an Interceptor is heavy but not lone, and a single Interceptor is lone but not heavy, so
    // both go straight to the base forecast.
    bool heavy = attackers.shipCount(ShipType::Cruiser()) + attackers.shipCount(ShipType::Dreadnought()) == 1;
    bool alone = RulesSupport::present(RulesSupport::present(hexModel).sector()).allShipsPerPlayer(*color) == 0;
    if (lone && heavy && alone) {
        const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
        // The Dreadnought design decides for a lone Cruiser too.
        const auto& design =
            RulesSupport::present(gameModel.shipDesignForTypeAndPlayerColor(*ShipType::Dreadnought(), color));
        bool upgraded = false;
        // A null entry is a slot without a part; one filled slot is enough, and a list with none
        // counts as not upgraded.
        for (const auto& part : RulesSupport::present(design.shipParts())) upgraded = upgraded || part != nullptr;
        if (!upgraded) return nullptr;
    }
    return EnoughFleetForFightAICondition::battleForecastsForFleet(fleet, hexModel, isIgnoredPlanetsAttack);
}

}  // namespace tavimore::logic::ai::conditions
