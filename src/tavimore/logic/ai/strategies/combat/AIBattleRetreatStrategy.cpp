/*
 * Decides whether one ship type leaves a battle, and to which hex, and packs the answer into one
 * request. Cheap tests on ship count, cost, income and round come first, and the simulated
 * forecast runs only when they all allow a retreat. The forecast plays on a copy of the model, so
 * asking the question does not move the real battle on. Once a retreat is decided, the rules
 * supply the destination.
 */
#include "tavimore/logic/ai/strategies/combat/AIBattleRetreatStrategy.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace tavimore::logic::ai::strategies::combat {

using ai::helper::AIHelperNode;
using model::combat::BattleForecast;
using model::combat::Fleet;
using model::ship::ShipType;
using request::combat::BattleRetreatRequest;

ORVIK_DEFINE_CLASS(AIBattleRetreatStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.combat::AIBattleRetreatStrategy",
                   AIStrategy)

AIBattleRetreatStrategy::AIBattleRetreatStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIBattleRetreatStrategy::~AIBattleRetreatStrategy() = default;

AIStrategy::RequestsPtr AIBattleRetreatStrategy::requestsWithBattleHexModelIndex(
    int32_t battleHexModelIndex, const std::shared_ptr<ShipType>& shipType, bool isObligatoryRetreat,
    const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    auto hex = RulesSupport::present(gameModel.boardModel()).hexModelForIndex(battleHexModelIndex);
    RulesSupport::present(hex);
    bool isRetreat = false;
    // Stays -1 in the request when the ships do not retreat, so the index means something only
    // together with isRetreat.
    int32_t retreatingHexModelIndex = -1;
    // An obligatory retreat skips fleet, cost and forecast, so it needs neither an AI helper nor a
    // current battle in the model, only a hex to go to.
    if (isObligatoryRetreat) {
        isRetreat = true;
    } else {
        auto fleet = Fleet::fleetForPlayerColor(player.color(), hex);
        RulesSupport::present(fleet);
        const auto& sector = RulesSupport::present(hex->sector());
        // With a total of exactly one ship, an interceptor count above 0 means that ship is the
        // interceptor. Two interceptors, or one beside a larger ship, do not count as lone.
        bool loneInterceptor =
            sector.allShipsPerPlayer(RulesSupport::present(player.color())) == 1 &&
            fleet->shipCount(ShipType::Interceptor()) > 0;
        int32_t cost = RulesSupport::present(aiConfig().aiHelper()).shipsCost(shipType, fleet, aiConfig());
        double income = RulesSupport::present(player.populationTrack()).materialsIncome();
        // The comparison is strict: with an income of 4 the limit is 6, so a cost of 6 stays and
        // fights while 7 may retreat. With an income of 0 any positive cost passes.
        bool worthSaving = cost > shipsCostFactorForRetreat() * income;
        bool beforeLastRound = gameModel.currentRound() < gameModel.maximalRound();
        if (!loneInterceptor && worthSaving && beforeLastRound) {
            auto forecast = battleForecastsForRetreat(playerModel, hex);
            // The limit itself counts as a retreat: 3 wins in 10 plays give 0.3 and the type
            // leaves, 4 wins give 0.4 and it stays.
            isRetreat = RulesSupport::present(forecast).winChance() <= AIHelperNode::minimalChanceForNotRetreat();
        }
    }
    if (isRetreat) {
        // Looked up only after the decision, since the lookup throws when there is no hex; a type
        // that stays must not fail for want of one.
        retreatingHexModelIndex =
            RulesSupport::present(retreatingHexModelForShipType(shipType, playerModel, hex, aiConfig())).idx();
    }
    auto result = Requests::create();
    result->add(battleRetreatRequestWithIsRetreat(isRetreat, retreatingHexModelIndex, battleHexModelIndex, shipType,
                                                  isObligatoryRetreat, playerModel));
    return result;
}

std::shared_ptr<BattleForecast> AIBattleRetreatStrategy::battleForecastsForRetreat(
    const model::player::PlayerModelPtr& playerModel, const HexModelPtr& /*hexModel*/) {
    const auto& player = RulesSupport::present(playerModel);
    const auto& gameModel = RulesSupport::present(aiConfig().gameModel());
    const auto& battle = RulesSupport::present(gameModel.battleModel());
    // Only the model is replaced by a copy; rules and helper are the ones of the real
    // configuration. Passing aiConfig() to the simulation instead would expose the real model to
    // it.
    helper::AIConfig scratch(model::GameModelNode::smartPartialCopyForBattle(gameModel), aiConfig().gameRules(),
                     aiConfig().aiHelper());
    int32_t attackerWins = 0;
    int32_t attackerLosses = 0;
    const int32_t battles = AIHelperNode::battlesCountInSingleSimulation();
    simulateRetreatAction(battles, attackerWins, attackerLosses, scratch);
    bool isAttacker = battle.attackerColor() == player.color();
    // The counters are kept from the attacker's side, so a seat that is not the attacker reads the
    // attacker's losses as its wins: with 3 attacker wins and 7 losses the attacker gets 0.3 and
    // the defender 0.7. The cast comes before the division, as 3 / 10 in integers would be 0.
    double winChance = static_cast<double>(isAttacker ? attackerWins : attackerLosses) / battles;
    // Fleet, defender and hex come from the real battle, not from the copy that was played.
    return std::make_shared<BattleForecast>(battle.attackerFleet(), battle.defenderColor(),
                                            battle.battlePlaceHexModel(), winChance);
}

auto AIBattleRetreatStrategy::retreatingHexModelForShipType(const std::shared_ptr<ShipType>& shipType,
                                                            const model::player::PlayerModelPtr& playerModel,
                                                            const HexModelPtr& hexModel, const helper::AIConfig& aiConfig)
    -> HexModelPtr {
    const auto& player = RulesSupport::present(playerModel);
    auto hexes = RulesSupport::present(aiConfig.gameRules())
                     .hexModelsToRetreatShipType(shipType, player.color(), hexModel, aiConfig.gameModel());
    // A null list and an empty one mean the same here, and the check keeps at(0) from being
    // reached without a first element.
    if (!hexes || hexes->isEmpty()) RulesSupport::throwNullReference();
    return hexes->at(0);
}

request::combat::BattleRetreatRequestPtr AIBattleRetreatStrategy::battleRetreatRequestWithIsRetreat(
    bool isRetreat, int32_t retreatingHexModelIndex, int32_t battleHexModelIndex,
    const std::shared_ptr<ShipType>& shipType, bool isObligatoryRetreat,
    const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    // The colour is taken from the player model, so the request is made in the name of the seat
    // that was asked.
    auto request =
        std::make_shared<BattleRetreatRequest>(battleHexModelIndex, shipType, player.color(), isObligatoryRetreat);
    request->setIsRetreat(isRetreat);
    request->setRetreatingHexModelIndex(retreatingHexModelIndex);
    return request;
}

void AIBattleRetreatStrategy::simulateRetreatAction(int32_t battlesCount, int32_t& attackerWins,
                                                    int32_t& attackerLosses, const helper::AIConfig& aiConfig) {
    RulesSupport::present(aiConfig.aiHelper()).simulateRetreatAction(battlesCount, attackerWins, attackerLosses,
                                                                     aiConfig);
}

}  // namespace tavimore::logic::ai::strategies::combat
