/*
 * Carries the facts of one retreat question from the seat to the retreat strategy. The constructor
 * stores the battle hex index, the ship type and whether retreat is obligatory; the field table
 * lets them travel with the decision; compute passes them on unchanged and appends the answers.
 */
#include "tavimore/logic/ai/decisions/BattleRetreatAIDecision.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/combat/AIBattleRetreatStrategy.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::logic::ai::decisions {

ORVIK_DEFINE_CLASS(BattleRetreatAIDecision, "com.veltrane.logic.player.aiplayer.aidecision::BattleRetreatAIDecision",
                   AIDecision)

const orvik::record::FieldTable<BattleRetreatAIDecision>& BattleRetreatAIDecision::fields() {
    // The base's table is inherited first, which keeps computedRequests ahead of the three keys
    // added here.
    static const orvik::record::FieldTable<BattleRetreatAIDecision> table =
        orvik::record::FieldTable<BattleRetreatAIDecision>()
            .inherit(AIDecision::fields())
            .intField("battleHexModelIndex", &BattleRetreatAIDecision::_battleHexModelIndex, -1)
            .enumConstant("shipType", &BattleRetreatAIDecision::_shipType)
            .boolean("obligatoryRetreat", &BattleRetreatAIDecision::_obligatoryRetreat, false);
    return table;
}

// The plain members have no initializers, so this call is what gives them values: -1 for the hex
// index and false for the obligatory flag.
BattleRetreatAIDecision::BattleRetreatAIDecision() { fields().setDefaults(*this); }

BattleRetreatAIDecision::BattleRetreatAIDecision(int32_t battleHexModelIndex,
                                                 std::shared_ptr<model::ship::ShipType> shipType,
                                                 bool obligatoryRetreat)
    : BattleRetreatAIDecision() {
    // The delegated constructor has already run, so these values replace the defaults. Setting the
    // defaults after them would wipe the arguments out.
    _battleHexModelIndex = battleHexModelIndex;
    _shipType = std::move(shipType);
    _obligatoryRetreat = obligatoryRetreat;
}

BattleRetreatAIDecision::~BattleRetreatAIDecision() = default;

void BattleRetreatAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) {
    AIDecision::compute(playerModel, aiConfig);
    const auto& player = RulesSupport::present(playerModel);
    auto strategy = ai::strategies::AIStrategyFactory().aiBattleRetreatStrategyForSpeciesProfile(
        player.species(), aiPlayerProfileOf(player), aiConfig);
    // No check is made for a hex index still at -1: a decision made without arguments and never
    // filled from a stream passes that value to the strategy.
    appendComputed(
        strategy->requestsWithBattleHexModelIndex(_battleHexModelIndex, _shipType, _obligatoryRetreat, playerModel));
}

}  // namespace tavimore::logic::ai::decisions
