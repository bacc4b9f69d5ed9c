/*
 * Drives the combat phase as a chain of steps, where each execute pushes one child state or moves
 * on, guided by flags kept between calls. battlesStep takes the hexes one after another and,
 * within a hex, pairs the first two colours of an order list until the last pairing is reached.
 * Reputation is handled after each hex; graveyard clean-up and the taking of control follow once,
 * when no hex is left. In pure combat mode only the battles run. The game model's battle model
 * carries the surviving fleet from one battle on a hex to the next.
 */
#include "tavimore/logic/state/game/phase/combat/CombatPhaseStateNode.h"

#include <utility>

#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/combat/BattleReputationStateNode.h"
#include "tavimore/logic/state/game/phase/combat/BattleStateNode.h"
#include "tavimore/logic/state/game/phase/combat/MainCleanupPopulationInGraveyardNode.h"
#include "tavimore/logic/state/game/phase/combat/TakeControlStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"

namespace tavimore::logic::state::game::phase::combat {

using model::board::HexModel;
using model::combat::BattleModel;
using model::PlayerColor;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(CombatPhaseStateNode, "com.veltrane.logic.state.game.phase.combat::CombatPhaseStateNode",
                   AbstractStateNode)

CombatPhaseStateNode::CombatPhaseStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

CombatPhaseStateNode::~CombatPhaseStateNode() = default;

// Set to true because no hex has been fought yet; with false, the first execute would push the
// reputation state before any battle.
void CombatPhaseStateNode::initialize() {
    _isBattleReputationProcessed = true;
}

// Fights on one given hex only. Since the list is filled here, battlesStep does not ask the rules
// for the hexes.
void CombatPhaseStateNode::initWithBattlePlaceHexModel(const HexModelPtr& hexModel) {
    initialize();
    _isPureCombatMode = true;
    _hexModelsWithBattle = TypedList<HexModel>::create();
    _hexModelsWithBattle->add(hexModel);
}

runtime::Value CombatPhaseStateNode::execute() {
    // Comes before battlesStep because choosing the next hex clears the last battle result, which
    // at this point still holds the finished hex. The flag is set before the push so that the next
    // execute goes on instead of pushing again.
    if (!_isBattleReputationProcessed && !_isPureCombatMode) {
        _isBattleReputationProcessed = true;
        return pushStateResult(battleReputationState());
    }
    if (!_isBattlesResolved) return battlesStep();
    if (!_isPureCombatMode && !_isCleanupPopulationInGraveyardRevolved) {
        _isCleanupPopulationInGraveyardRevolved = true;
        return pushStateResult(cleanupPopulationInGraveyardState());
    }
    if (!_isPureCombatMode && !_isTakeControlResolved) {
        _isTakeControlResolved = true;
        return pushStateResult(takeControlState());
    }
    return previousStateResult();
}

runtime::Value CombatPhaseStateNode::battlesStep() {
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    // A null order means that a new hex is due; otherwise a battle on the current hex has just
    // been fought and its losers must leave the order first.
    if (!_playerColorsOrderForBattle) {
        if (!_hexModelsWithBattle) _hexModelsWithBattle = rules->orderedHexModelsWithBattle(gameModel);
        // Cleared between hexes so that a fleet surviving on one hex is not carried into the first
        // battle on the next.
        gameModel->setBattleModel(nullptr);
        if (_hexModelsWithBattleIterator >= _hexModelsWithBattle->size()) {
            _hexModelWithBattle = nullptr;
            _isBattlesResolved = true;
            return currentStateResult();
        }
        _hexModelWithBattle = _hexModelsWithBattle->at(_hexModelsWithBattleIterator++);
        RulesSupport::present(gameModel->lastBattleResult()).clear();
        _playerColorsOrderForBattle = orderedPlayerColorsForBattle(_hexModelWithBattle);
    } else {
        dropOut();
    }

    const auto& order = *_playerColorsOrderForBattle;
    const auto& owner = RulesSupport::present(RulesSupport::present(_hexModelWithBattle).sector()).ownerColor();
    // Two entries left means one pairing left. This is taken before the order is reset below, and
    // the two colours are copied for the same reason: the reset may free the list that order
    // refers to.
    bool isLast = order.size() == 2;
    PlayerColorPtr first = order.at(0);
    PlayerColorPtr second = order.at(1);
    // The owner defends whenever it is one of the pair; otherwise the first entry, the later
    // arrival, attacks the second.
    PlayerColorPtr attacker = first == owner ? second : first;
    PlayerColorPtr defender = first == owner ? first : second;
    // Three cases need no battle: the owner's ships have held the hex and meet only the owner's
    // own population entry, one side may stand with the Ancients, or the attacker has no ship able
    // to attack the population in the last pairing.
    bool isSkipped = attacker == defender || canPlayerColorStandWithAncients(attacker, defender) ||
                     (isLast && rules->canAttackPlanetsOnHexModel(_hexModelWithBattle) &&
                      !rules->isAnyShipCanAttackPlanetForPlayerColor(attacker, _hexModelWithBattle, gameModel));
    // A skip closes the hex just as the last battle does: the reputation step is due next, and the
    // null order makes the following call choose another hex.
    if (isLast || isSkipped) {
        _isBattleReputationProcessed = false;
        _playerColorsOrderForBattle = nullptr;
    }
    if (isSkipped) return currentStateResult();

    // A battle before this one on the hex leaves its winner's fleet, with its damage.
    const auto& previous = gameModel->battleModel();
    auto battleModel = std::make_shared<BattleModel>();
    // The survivor may change sides. With the order D, C, A and owner A, C can win as defender
    // against D and then attack A, so its kept fleet is passed on as the attacker's.
    if (previous && previous->attackerFleet()) {
        const auto& kept = previous->attackerFleet();
        if (kept->ownerColor() == attacker) {
            battleModel->initializeWithAttackerFleet(defender, kept, _hexModelWithBattle, isLast);
        } else {
            battleModel->initializeWithDefenderFleet(kept, attacker, _hexModelWithBattle, isLast);
        }
    } else if (previous && previous->defenderFleet()) {
        const auto& kept = previous->defenderFleet();
        if (kept->ownerColor() == defender) {
            battleModel->initializeWithDefenderFleet(kept, attacker, _hexModelWithBattle, isLast);
        } else {
            battleModel->initializeWithAttackerFleet(defender, kept, _hexModelWithBattle, isLast);
        }
    } else {
        battleModel->initialize(defender, attacker, _hexModelWithBattle, isLast);
    }
    gameModel->setBattleModel(battleModel);
    auto battle = Node::create<BattleStateNode>();
    battle->initialize(battleModel);
    return pushStateResult(battle);
}

// Removes colours without ships after a battle. Walking from the end keeps the indexes still to be
// visited valid after a removal.
void CombatPhaseStateNode::dropOut() {
    const auto& sector = RulesSupport::present(RulesSupport::present(_hexModelWithBattle).sector());
    auto& order = *_playerColorsOrderForBattle;
    int32_t last = order.size() - 1;
    bool isPopulated = sector.isAnyPopulationPlaceOccupied();
    for (int32_t i = last; i >= 0; --i) {
        const auto& color = order.at(i);
        if (sector.allShipsPerPlayer(RulesSupport::present(color)) > 0) continue;
        // The last entry stands for the owner's population and stays while a population place is
        // occupied, even with no ships. From C, A, A with A's ships gone, the middle A is removed
        // and C, A remains for the attack on the population.
        if (i == last && color == sector.ownerColor() && isPopulated) continue;
        order.removeAt(i);
    }
}

// Latest arrival first, then the owner, then the Ancients, and the owner once more if the
// population can be attacked. Arrivals A, B, C with owner A give C, B, A, or C, B, A, A with that
// extra entry.
TypedListPtr<PlayerColor> CombatPhaseStateNode::orderedPlayerColorsForBattle(const HexModelPtr& hexModel) {
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    const auto& history = RulesSupport::present(sector.playerColorsArrivalHistory());
    auto order = TypedList<PlayerColor>::create();
    for (int32_t i = history.size() - 1; i >= 0; --i) order->add(history.at(i));
    auto moveToEnd = [&](const PlayerColorPtr& color) {
        int32_t at = order->indexOf(runtime::Value(color));
        // A colour that is absent or already last needs no move.
        if (at < 0 || at == order->size() - 1) return;
        order->removeAt(at);
        order->add(color);
    };
    const auto& owner = sector.ownerColor();
    // The order of these two moves matters: the Ancients are moved second and so end up behind the
    // owner.
    if (owner) moveToEnd(owner);
    moveToEnd(PlayerColor::Ancient());
    if (requireGameRules()->canAttackPlanetsOnHexModel(hexModel)) order->add(owner);
    return order;
}

// The rules are asked about whichever side is not Ancient; a pair without Ancients gives false and
// is fought.
bool CombatPhaseStateNode::canPlayerColorStandWithAncients(const PlayerColorPtr& attackerColor,
                                                           const PlayerColorPtr& defenderColor) {
    if (attackerColor == PlayerColor::Ancient()) {
        return requireGameRules()->canPlayerStandWithAncientOnHexModel(defenderColor, _hexModelWithBattle,
                                                                       requireGameModel());
    }
    if (defenderColor == PlayerColor::Ancient()) {
        return requireGameRules()->canPlayerStandWithAncientOnHexModel(attackerColor, _hexModelWithBattle,
                                                                       requireGameModel());
    }
    return false;
}

// Creates a new state for each push, as this step can come once per hex.
quandrel::arbiter::state::StateNodePtr CombatPhaseStateNode::battleReputationState() {
    return Node::create<BattleReputationStateNode>();
}

quandrel::arbiter::state::StateNodePtr CombatPhaseStateNode::cleanupPopulationInGraveyardState() {
    return Node::create<MainCleanupPopulationInGraveyardNode>();
}

quandrel::arbiter::state::StateNodePtr CombatPhaseStateNode::takeControlState() {
    return Node::create<TakeControlStateNode>();
}

}  // namespace tavimore::logic::state::game::phase::combat
