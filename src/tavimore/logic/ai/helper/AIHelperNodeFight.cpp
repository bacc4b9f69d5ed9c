// The helper's battle estimates and simulations, fight geography and attack thresholds.
#include "tavimore/logic/ai/helper/AIHelperNode.h"

#include <memory>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/random/Random.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/ai/helper/ISimulator.h"
#include "tavimore/logic/ai/helper/comparator/HexModelForFightComparator.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"

namespace tavimore::logic::ai::helper {

// Estimates the battle on a copy of the model and then compares the share of wins with the
// threshold for this hex. The share is handed back through winChance whether the answer is true or
// false.
bool AIHelperNode::isSufficientFleetOnHexModel(const Ptr<HexModel>& hexModel, const Ptr<PlayerColor>& currentPlayerColor,
                                               const TypedListPtr<Fleet>& fleetsToAdd, double& winChance,
                                               bool ignorePlanetAttack, const AIConfig& aiConfig) const {
    winChance = 0;
    const auto& hex = RulesSupport::present(hexModel);
    // Ships are added below and battles are fought on this model, so the work is done on a copy
    // and the caller's fleets stay as they are.
    auto copy = model::GameModelNode::smartPartialCopyForBattle(RulesSupport::present(aiConfig.gameModel()));
    AIConfig copyConfig(copy, aiConfig.gameRules(), aiConfig.aiHelper());
    // The caller's hex belongs to the original model, so its counterpart is fetched from the copy
    // by index. Adding fleets to hexModel itself would place them on the real board.
    auto copiedHex = RulesSupport::present(copy->boardModel()).hexModelForIndex(hex.idx());
    if (!copiedHex) RulesSupport::throwNullReference();
    // A null list means the battle is judged with the ships already on the hex.
    if (fleetsToAdd) {
        for (const auto& fleet : *fleetsToAdd) addFleet(fleet, copiedHex);
    }
    int32_t wins = 0;
    int32_t losses = 0;
    // The generator is created afresh from the same seed on each call, so an estimate does not
    // depend on how many simulations ran before it. Sharing one generator between calls would make
    // the results depend on call order.
    orvik::random::Random random(AI_SEED);
    ISimulator::installed().simulateBattles(copiedHex, currentPlayerColor, battlesCountInSingleSimulation(), wins,
                                            losses, ignorePlanetAttack, copyConfig, random);
    // The share is taken of the battles requested, and the casts avoid integer division: 30 wins
    // in 50 battles give 0.6, not 0.
    winChance = static_cast<double>(wins) / static_cast<double>(battlesCountInSingleSimulation());
    // The threshold is chosen from the original hex and config, so the fleets added to the copy
    // have no influence on which threshold applies.
    return isSufficientWinChanceOnHexModel(winChance, hexModel, currentPlayerColor, aiConfig);
}

// Hands the caller's config straight to the simulator. No copy of the model is made here, unlike
// in isSufficientFleetOnHexModel, so a caller that needs its model left alone has to pass a config
// built around a copy.
void AIHelperNode::simulateRetreatAction(int32_t battleCount, int32_t& attackerWin, int32_t& attackerLost,
                                         const AIConfig& aiConfig) const {
    orvik::random::Random random(AI_SEED);
    ISimulator::installed().simulateBattlesFromRetreatPhase(battleCount, attackerWin, attackerLost, aiConfig, random);
}

void AIHelperNode::simulateExploreAction(const TypedList<quandrel::arbiter::request::Request>& requestsPack,
                                         const Ptr<model::speciesability::ExploreSpeciesAbility>& exploreSpeciesAbility,
                                         const AIConfig& aiConfig) const {
    // Seeded anew like the other simulations, so repeated calls start from the same random
    // sequence.
    orvik::random::Random random(AI_SEED);
    ISimulator::installed().simulateExploreAction(requestsPack, exploreSpeciesAbility, aiConfig, random);
}

// Picks the battle hexes whose sector belongs to the player, in the order the rules give them. The
// result is null, not an empty list, when there are none, because the list is created only at the
// first match.
auto AIHelperNode::hexModelsAttackedForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                   const AIConfig& aiConfig) const -> TypedListPtr<HexModel> {
    auto battles = RulesSupport::present(aiConfig.gameRules()).orderedHexModelsWithBattle(aiConfig.gameModel());
    TypedListPtr<HexModel> result;
    if (!battles) return result;
    for (const auto& hex : *battles) {
        if (RulesSupport::present(RulesSupport::present(hex).sector()).ownerColor() != playerColor) continue;
        if (!result) result = TypedList<HexModel>::create();
        result->add(hex);
    }
    return result;
}

// Gives the number of steps an Interceptor needs to the nearest target, with pinning ignored, or
// unreachable() if no target can be reached.
int32_t AIHelperNode::minimalDistanceFromHexModel(const Ptr<HexModel>& hexModel, const TypedListPtr<HexModel>& targets,
                                                  const Ptr<PlayerModel>& playerModel,
                                                  const AIConfig& aiConfig) const {
    int32_t distance = unreachable();
    // Without a target there is nothing to reach, and the rules need not be asked.
    if (!targets || targets->isEmpty()) return distance;
    const auto& start = RulesSupport::present(hexModel);
    const auto& color = RulesSupport::present(playerModel).color();
    auto& rules = RulesSupport::present(aiConfig.gameRules());
    // The reachable hexes are computed once for all targets and limited to combatRange(). The set
    // then filters the targets and is passed on to the route search.
    auto reach = rules.destinationHexesWithIgnorePinnedRuleForMoveShipType(
        model::ship::ShipType::Interceptor(), combatRange(), start.idx(), color, aiConfig.gameModel());
    if (!reach) return distance;
    for (const auto& target : *targets) {
        if (!reach->contains(runtime::Value(target))) continue;
        auto route = rules.bestRouteWithIgnorePinnedRuleToMoveShipType(
            model::ship::ShipType::Interceptor(), start.idx(), target->idx(), color, *reach, aiConfig.gameModel());
        if (!route || route->isEmpty()) continue;
        // The steps lie between the hexes of the route, so a route of four hexes counts as 3 and a
        // route of one hex as 0. The empty case is skipped above, as it would give -1 and win as
        // the shortest.
        int32_t steps = route->size() - 1;
        if (steps < distance) distance = steps;
    }
    return distance;
}

auto AIHelperNode::sortHexModelsForFight(const TypedList<HexModel>& hexModels, const Ptr<PlayerColor>& playerColor,
                                         const AIConfig& aiConfig) const -> TypedListPtr<HexModel> {
    auto result = TypedList<HexModel>::create(hexModels.size());
    // The hexes are copied into a new list because the sort works in place; the caller's list
    // keeps its order.
    for (const auto& hex : hexModels) result->add(hex);
    orvik::collection::CollectionUtil::sort(
        *result, std::make_shared<comparator::HexModelForFightComparator>(playerColor, aiConfig));
    return result;
}

// The order of the tests matters. A Beginner keeps its own threshold even in the last round, and
// the last round takes precedence over the ancients.
double AIHelperNode::minimalChanceForAttackOnHexModel(const Ptr<HexModel>& hexModel,
                                                      const Ptr<PlayerColor>& attackerColor,
                                                      const AIConfig& aiConfig) const {
    const auto& gameModel = RulesSupport::present(aiConfig.gameModel());
    auto attacker = RulesSupport::playerModelFor(attackerColor, gameModel);
    // A profile of another kind makes the cast null, and that player falls through to the general
    // thresholds.
    auto profile = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(attacker->profile());
    if (profile && profile->character() == model::player::AICharacter::Beginner()) {
        return minimalChanceForAttackForBeginner();
    }
    if (gameModel.currentRound() == gameModel.maximalRound()) return minimalChanceForAttackInLastRound();
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    const auto& ancient = *PlayerColor::Ancient();
    // The galactic centre's defence is an ancient Dreadnought; the ordinary ancients are not.
    if (!sector.ownerColor() && sector.allShipsPerPlayer(ancient) > 0 &&
        sector.shipsPerPlayerAndType(ancient, *model::ship::ShipType::Dreadnought()) == 0) {
        return minimalChanceForAttackAncients();
    }
    return minimalChanceForAttack();
}

bool AIHelperNode::isSufficientWinChanceOnHexModel(double winChance, const Ptr<HexModel>& hexModel,
                                                   const Ptr<PlayerColor>& attackerColor,
                                                   const AIConfig& aiConfig) const {
    // A chance exactly equal to the threshold is enough to attack.
    return winChance >= minimalChanceForAttackOnHexModel(hexModel, attackerColor, aiConfig);
}

// Changes the sector of the hex it is given, so it is meant for a hex of a copied model, as in
// isSufficientFleetOnHexModel. The fleet is only read.
void AIHelperNode::addFleet(const Ptr<Fleet>& fleet, const Ptr<HexModel>& hexModel) {
    const auto& ships = RulesSupport::present(fleet);
    auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    const auto& owner = RulesSupport::present(ships.ownerColor());
    for (const auto& type : model::ship::ShipType::all()) {
        int32_t count = ships.shipCount(type);
        // Types the fleet does not have are passed over, so addShips receives positive counts
        // only.
        if (count > 0) sector.addShips(count, owner, *type);
    }
}

}  // namespace tavimore::logic::ai::helper
