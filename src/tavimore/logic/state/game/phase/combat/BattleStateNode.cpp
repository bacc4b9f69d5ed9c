/*
 * Runs a battle between two fleets as a resumable sequence: a missile round, cannon rounds, an
 * optional stalemate clean-up and the end of the battle. Progress lives in flags and queues of the
 * battle model, so each execute call picks up where the last one stopped and either pushes a
 * state, sends a retreat request or returns. Ship types act in the order of an initiative queue,
 * followed by an iterator kept in this node. One of the initialize methods must supply the model
 * before execute runs.
 */
#include "tavimore/logic/state/game/phase/combat/BattleStateNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/combat/BattleRetreatRequest.h"
#include "tavimore/logic/state/game/phase/combat/AttackPlanetStateNode.h"
#include "tavimore/logic/state/game/phase/combat/AttackStateNode.h"
#include "tavimore/logic/state/game/phase/combat/RetreatStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/BattleResult.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/InitiativeQueue.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/species/SpeciesProfile.h"

namespace tavimore::logic::state::game::phase::combat {

using model::combat::BattleModel;
using model::combat::FleetUnit;
using model::combat::InitiativeQueue;
using model::combat::InitiativeQueueNode;
using model::PlayerColor;
using model::ship::ShipType;
using model::ship::shippartability::CannonShipPartAbility;
using model::ship::shippartability::MissileShipPartAbility;
using orvik::collection::ArrayList;
using quandrel::core::Node;
using request::combat::BattleRetreatRequest;

ORVIK_DEFINE_CLASS(BattleStateNode, "com.veltrane.logic.state.game.phase.combat::BattleStateNode", AbstractStateNode)

namespace {

// A null fleet counts as empty, which matters because fleets can be missing from the model or
// cleared at the end of a battle.
bool hasUnits(const BattleStateNode::FleetPtr& fleet) {
    return fleet && fleet->allFleetUnits()->size() > 0;
}

// Compares the fields because retreat entries are created separately from those in the initiative
// queue, so the node pointers differ even for the same ship type.
bool isSameEntry(const InitiativeQueueNode& a, const InitiativeQueueNode& b) {
    return a.initiative() == b.initiative() && a.shipOwnerColor() == b.shipOwnerColor() && a.shipType() == b.shipType();
}

}  // namespace

BattleStateNode::BattleStateNode(std::string name) : AbstractStateNode(std::move(name)) {}

BattleStateNode::~BattleStateNode() = default;

// Puts the iterator on the model's current entry, so a battle can be resumed mid-round. If the
// entry is at index 2, the next advance looks at index 3. Without a current entry or a queue the
// iterator stays at -1, ready for the first one.
void BattleStateNode::initialize(BattleModelPtr newBattleModel) {
    _battleModel = std::move(newBattleModel);
    _initiativeQueueIterator = -1;
    const auto& current = battle().currentInitiativeQueueNode();
    const auto& queue = battle().initiativeQueue();
    if (!current || !queue) return;
    const auto& nodes = *queue->initiativeQueueNodes();
    while (++_initiativeQueueIterator < nodes.size()) {
        if (nodes.at(_initiativeQueueIterator) == current) return;
    }
}

// The flag makes the next cannon step use the current entry once as it stands; otherwise execute
// would advance first and that ship type would lose its turn.
void BattleStateNode::initializeFromRetreatPhase(BattleModelPtr newBattleModel) {
    initialize(std::move(newBattleModel));
    _isStartFromRetreatPhase = true;
}

BattleModel& BattleStateNode::battle() const {
    return RulesSupport::present(_battleModel);
}

// Gives the defending fleet for whatever colour is not that of a present attacker, so callers must
// pass the colour of one of the two sides. The result can be null.
const BattleStateNode::FleetPtr& BattleStateNode::fleetOf(const PlayerColorPtr& playerColor) const {
    const auto& attacker = battle().attackerFleet();
    return attacker && attacker->ownerColor() == playerColor ? attacker : battle().defenderFleet();
}

const BattleStateNode::PlayerColorPtr& BattleStateNode::otherColor(const PlayerColorPtr& playerColor) const {
    return playerColor == battle().attackerColor() ? battle().defenderColor() : battle().attackerColor();
}

// Each call falls through the phases already finished, according to the model's flags, and stops
// at the first one with something to do.
runtime::Value BattleStateNode::execute() {
    BattleModel& model = battle();
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();

    if (!model.isMissilesProcessed()) {
        if (!model.isParticipatingAdded()) {
            // Set on the first pass, so later missile turns do not register the two sides again.
            model.setIsParticipatingAdded(true);
            if (model.attackerFleet() && model.defenderFleet()) {
                auto& result = RulesSupport::present(gameModel->lastBattleResult());
                result.participateInBattle(model.attackerColor());
                result.participateInBattle(model.defenderColor());
            }
        }
        // Only types with missiles enter this queue. If neither side has any, the queue stays
        // null, the next entry is null and the missile round closes in this same call.
        if (!model.initiativeQueue()) prepareShipsQueueWithMissiles(true);
        model.setCurrentInitiativeQueueNode(nextCurrentInitiativeQueueNode());
        if (!model.currentInitiativeQueueNode()) {
            model.setIsMissilesProcessed(true);
        } else if (hasUnits(model.attackerFleet()) && hasUnits(model.defenderFleet())) {
            // One type fires per call. When its volley is over, execute runs again and advances to
            // the next entry.
            return executeAttackStateWithWeapon(MissileShipPartAbility::staticClass());
        }
    }

    // Also reached when missiles have emptied one of the fleets; the unit check further down then
    // closes the fight.
    if (!model.isSpaceFightProcessed()) {
        if (!model.initiativeQueue()) prepareShipsQueueWithMissiles(false);
        if (_isStartFromRetreatPhase) {
            _isStartFromRetreatPhase = false;
        } else {
            model.setCurrentInitiativeQueueNode(nextCurrentInitiativeQueueNode());
        }
        // True when a round has run out, and also right after a missile round, whose used-up queue
        // is still in the model. Both cases need a fresh queue of all ship types.
        if (!model.currentInitiativeQueueNode()) {
            // A new round, on the ships now on the hex.
            prepareShipsQueueWithMissiles(false);
            model.setCurrentInitiativeQueueNode(nextCurrentInitiativeQueueNode());
        }
        // Must come before the unit check, since it may destroy a side that can neither fire nor
        // leave.
        checkAbilityToFight();
        if (!hasUnits(model.defenderFleet()) || !hasUnits(model.attackerFleet())) {
            model.setIsSpaceFightProcessed(true);
        } else if (isStalemate()) {
            // The two flags work together: this one selects the stalemate step below, the next
            // keeps later calls from starting another round.
            model.setIsStalemate(true);
            model.setIsSpaceFightProcessed(true);
        } else {
            const auto current = model.currentInitiativeQueueNode();
            RulesSupport::present(current);
            // Done before looking at the front entry, so a retreat of ships that have since been
            // destroyed cannot block those behind it.
            removeDestroyedUnitsFromRetreatingQueue();
            // A retreat is announced on one turn and carried out when the same type's turn comes
            // again. Until then its ships stay on the hex and can be shot at.
            if (isAnyRetreatPending() && isSameEntry(*model.retreatingQueue()->get(0), *current)) {
                auto entry = model.retreatingQueue()->get(0);
                // The queue and the list of destinations are parallel: position 0 of one belongs
                // to position 0 of the other, so both lose their front together.
                model.retreatingQueue()->initiativeQueueNodes()->removeAt(0);
                runtime::Value destination = model.retreatingHexModelIndexes()->removeAt(0);
                // A queue and a list of one element each, so that only this type leaves now and
                // other announced retreats wait for their own turn.
                auto one = std::make_shared<InitiativeQueue>();
                one->addInitiativeQueueNode(entry);
                auto indexes = ArrayList::create();
                indexes->add(destination);
                return pushStateResult(Node::create<RetreatStateNode>(model.battlePlaceHexModel(), one, indexes));
            }
            // Ancients are not offered a retreat, and a player with no hex to go to is not asked
            // either; both fire straight away.
            if (current->shipOwnerColor() != PlayerColor::Ancient()) {
                auto hexes = rules->hexModelsToRetreatShipType(current->shipType(), current->shipOwnerColor(),
                                                               model.battlePlaceHexModel(), gameModel);
                if (hexes && hexes->size() > 0) return askRetreat(current, false);
            }
            return executeAttackStateWithWeapon(CannonShipPartAbility::staticClass());
        }
    }

    if (model.isStalemate()) {
        // Undefined once every attacker ship type has been dealt with.
        runtime::Value result = stalemateStep();
        if (!result.isUndefined()) return result;
    }
    return endOfBattleStep();
}

// Clears the attacker's ships off the hex when nobody can win. Retreats already announced go
// first; then the rest of the queue is walked, asking for a retreat where a hex is available and
// destroying the type where there is none.
runtime::Value BattleStateNode::stalemateStep() {
    BattleModel& model = battle();
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    ensureRetreatingLists();
    if (isAnyRetreatPending()) {
        return pushStateResult(Node::create<RetreatStateNode>(model.battlePlaceHexModel(), model.retreatingQueue(),
                                                              model.retreatingHexModelIndexes()));
    }
    const auto& attackerColor = model.attackerColor();
    for (auto entry = model.currentInitiativeQueueNode(); entry;) {
        if (entry->shipOwnerColor() == attackerColor) {
            auto hexes = attackerColor == PlayerColor::Ancient()
                             ? nullptr
                             : rules->hexModelsToRetreatShipType(entry->shipType(), attackerColor,
                                                                 model.battlePlaceHexModel(), gameModel);
            // Leaves the loop with the entry still current. The answer handler advances past it,
            // so the next call goes on with the following type.
            if (hexes && hexes->size() > 0) return askRetreat(entry, true);
            destroyShipsForShipType(entry->shipType(), fleetOf(attackerColor), model.defenderColor(),
                                    model.battlePlaceHexModel());
            // Checked after the destruction, once the fleet no longer holds these units; the
            // colour is marked as retreated when no other unit of it remains in the fight.
            if (!isAnyShipsInvolvedInBattleForPlayerColor(attackerColor)) {
                RulesSupport::present(gameModel->lastBattleResult()).retreatPlayerColor(attackerColor);
            }
        }
        model.setCurrentInitiativeQueueNode(nextCurrentInitiativeQueueNode());
        entry = model.currentInitiativeQueueNode();
    }
    // An undefined value tells execute that the queue is finished and the battle can end.
    return runtime::Value();
}

// May run twice: first to push the attack on the planets, then, with the processed flag set, to
// return to the previous state.
runtime::Value BattleStateNode::endOfBattleStep() {
    BattleModel& model = battle();
    bool attackerWon = !hasUnits(model.defenderFleet());
    if (!model.isStalemate() && model.isLastBattleOnHexModel() && !model.isAttackPopulationProcessed()) {
        // Set even if the attack turns out not to be possible, so the question is settled once per
        // battle.
        model.setIsAttackPopulationProcessed(true);
        if (attackerWon && requireGameRules()->canAttackPlanetsOnHexModel(model.battlePlaceHexModel())) {
            _isAttackPlanetPushed = true;
            return pushStateResult(attackPlanetState(model.attackerFleet(), model.battlePlaceHexModel()));
        }
    }
    if (!_isAttackPlanetPushed) {
        // Only the winner's fleet, with its damage, goes on into a further battle on the hex.
        if (model.isStalemate()) {
            // Nobody won, so neither fleet is carried on.
            model.setAttackerFleet(nullptr);
            model.setDefenderFleet(nullptr);
        } else if (attackerWon) {
            model.setDefenderFleet(nullptr);
        } else {
            model.setAttackerFleet(nullptr);
        }
    }
    return previousStateResult();
}

// Stores who was asked and whether leaving is compulsory, because the answer arrives in a separate
// call that reads these fields.
runtime::Value BattleStateNode::askRetreat(const InitiativeQueueNodePtr& entry, bool isObligatory) {
    _retreatShipType = entry->shipType();
    _retreatShipOwnerColor = entry->shipOwnerColor();
    _isObligatoryRetreat = isObligatory;
    auto request = std::make_shared<BattleRetreatRequest>(
        RulesSupport::present(battle().battlePlaceHexModel()).idx(), _retreatShipType, _retreatShipOwnerColor,
        isObligatory);
    return sendRequestToPlayerColor(std::move(request), _retreatShipOwnerColor);
}

// Handles three outcomes: the type announces a retreat, it refuses and its side fires, or it
// refuses with no cannon on its side and is destroyed.
runtime::Value BattleStateNode::executeWithResponse() {
    BattleModel& model = battle();
    auto gameModel = requireGameModel();
    auto answer = std::dynamic_pointer_cast<BattleRetreatRequest>(request());
    if (!answer) throw runtime::error::TypeError("the answer to a battle retreat is not a BattleRetreatRequest");
    // A compulsory retreat goes ahead whatever the answer says; only the chosen hex is used.
    if (_isObligatoryRetreat || answer->isRetreat()) {
        ensureRetreatingLists();
        const auto& current = RulesSupport::present(model.currentInitiativeQueueNode());
        // Takes the initiative of the current entry, which is what lets execute recognise this
        // type on its next turn.
        model.retreatingQueue()->addInitiativeQueueNode(
            std::make_shared<InitiativeQueueNode>(_retreatShipType, _retreatShipOwnerColor, current.initiative()));
        model.retreatingHexModelIndexes()->add(runtime::Value(answer->retreatingHexModelIndex()));
        // Asked after the entry is queued, because types waiting to retreat no longer count as
        // involved.
        if (!isAnyShipsInvolvedInBattleForPlayerColor(_retreatShipOwnerColor)) {
            RulesSupport::present(gameModel->lastBattleResult()).retreatPlayerColor(_retreatShipOwnerColor);
        }
        // The stalemate step starts from the current entry without advancing, so it is moved on
        // here. A voluntary retreat needs no such step, as execute advances by itself.
        if (_isObligatoryRetreat) model.setCurrentInitiativeQueueNode(nextCurrentInitiativeQueueNode());
        return currentStateResult();
    }
    // Looks at the whole side, not just this type. A type without cannons may therefore get a
    // volley that rolls nothing while another type can still fire.
    if (isAnyShipsCanFightForPlayerColor(_retreatShipOwnerColor)) {
        return executeAttackStateWithWeapon(CannonShipPartAbility::staticClass());
    }
    destroyShipsForShipType(_retreatShipType, fleetOf(_retreatShipOwnerColor), otherColor(_retreatShipOwnerColor),
                            model.battlePlaceHexModel());
    return currentStateResult();
}

// Rebuilds the turn order from the ships on the hex and rewinds the iterator. With a fleet missing
// it leaves the old queue and position alone.
void BattleStateNode::prepareShipsQueueWithMissiles(bool isWithMissiles) {
    BattleModel& model = battle();
    if (!model.attackerFleet() || !model.defenderFleet()) return;
    auto queue = shipsQueueForPlayerColor(model.defenderColor(), isWithMissiles);
    auto attackers = shipsQueueForPlayerColor(model.attackerColor(), isWithMissiles);
    if (queue) {
        queue->addInitiativeQueue(attackers);
    } else {
        queue = attackers;
    }
    // Sorted with the defender's queue's tie colour: on equal initiative the defender acts first.
    if (queue) queue->sort();
    // Null when no type qualifies, which callers read as a round without turns.
    model.setInitiativeQueue(queue);
    _initiativeQueueIterator = -1;
}

auto BattleStateNode::shipsQueueForPlayerColor(const PlayerColorPtr& playerColor, bool isWithMissiles)
    -> InitiativeQueuePtr {
    auto gameModel = requireGameModel();
    const auto& sector =
        RulesSupport::present(RulesSupport::present(battle().battlePlaceHexModel()).sector());
    const PlayerColor& color = RulesSupport::present(playerColor);
    InitiativeQueuePtr queue;
    for (const auto& type : ShipType::all()) {
        // Counts ships in the sector, while the turn order later checks the fleets, so both must
        // be kept in step when ships are destroyed.
        if (sector.shipsPerPlayerAndType(color, *type) == 0) continue;
        auto design = gameModel->shipDesignForTypeAndPlayerColor(*type, playerColor);
        RulesSupport::present(design);
        if (isWithMissiles) {
            if (!design->hasMissileAbilities()) continue;
        }
        // Created with the first matching type, so a null result means that this colour has none.
        if (!queue) {
            queue = std::make_shared<InitiativeQueue>();
            queue->initializeWithDefenderColor(playerColor);
        }
        // One entry stands for the whole type: three ships of a type share a single turn.
        queue->addInitiativeQueueNode(std::make_shared<InitiativeQueueNode>(type, playerColor, design->initiative()));
    }
    return queue;
}

auto BattleStateNode::nextCurrentInitiativeQueueNode() -> InitiativeQueueNodePtr {
    const auto& queue = battle().initiativeQueue();
    if (!queue) return nullptr;
    const auto& nodes = *queue->initiativeQueueNodes();
    // Skips types that lost their last ship after the queue was built.
    while (++_initiativeQueueIterator < nodes.size()) {
        const auto& node = nodes.at(_initiativeQueueIterator);
        const auto& fleet = fleetOf(node->shipOwnerColor());
        if (fleet && fleet->shipCount(node->shipType()) > 0) return node;
    }
    // Pins the iterator to the end. With 4 entries a further call steps to 5, finds nothing and
    // comes back to 4.
    _initiativeQueueIterator = nodes.size();
    return nullptr;
}

runtime::Value BattleStateNode::executeAttackStateWithWeapon(const runtime::ClassInfo& weaponClass) {
    BattleModel& model = battle();
    const auto& current = RulesSupport::present(model.currentInitiativeQueueNode());
    const auto& firing = fleetOf(current.shipOwnerColor());
    // The target is whichever fleet is not firing, decided by comparing fleet pointers.
    const auto& target = firing == model.attackerFleet() ? model.defenderFleet() : model.attackerFleet();
    return pushStateResult(
        makeState<AttackStateNode>(target, firing, current.shipType(), &weaponClass, model.battlePlaceHexModel()));
}

// True when no design in the queue, on either side, has a cannon. Missiles do not count, and
// neither does a null queue.
bool BattleStateNode::isStalemate() {
    const auto& queue = battle().initiativeQueue();
    if (!queue) return true;
    auto gameModel = requireGameModel();
    for (const auto& node : *queue->initiativeQueueNodes()) {
        auto design = gameModel->shipDesignForTypeAndPlayerColor(RulesSupport::present(node->shipType()),
                                                                 node->shipOwnerColor());
        if (RulesSupport::present(design).hasCannonAbilities()) return false;
    }
    return true;
}

// Settles a fight in which exactly one side has cannons. It waits while a retreat is pending, and
// does nothing when both sides or neither can fire.
void BattleStateNode::checkAbilityToFight() {
    BattleModel& model = battle();
    if (!model.defenderFleet() || isAnyRetreatPending()) return;
    if (!hasUnits(model.attackerFleet()) || !hasUnits(model.defenderFleet())) return;
    bool attackerCanFight = isAnyShipsCanFightForPlayerColor(model.attackerColor());
    bool defenderCanFight = isAnyShipsCanFightForPlayerColor(model.defenderColor());
    if (attackerCanFight == defenderCanFight) return;
    const auto& helpless = attackerCanFight ? model.defenderColor() : model.attackerColor();
    if (helpless != PlayerColor::Ancient()) {
        // Interceptor serves as the probe for a way out. If it finds a hex, the helpless side is
        // left alone and gets its retreat question in turn.
        auto hexes = requireGameRules()->hexModelsToRetreatShipType(ShipType::Interceptor(), helpless,
                                                                    model.battlePlaceHexModel(), requireGameModel());
        if (hexes && hexes->size() > 0) return;
    }
    // Held by value, so the fleet, colour and queue stay valid while the loop below changes the
    // model.
    const auto fleet = fleetOf(helpless);
    const auto other = otherColor(helpless);
    const auto queue = model.initiativeQueue();
    if (!queue) return;
    for (const auto& node : *queue->initiativeQueueNodes()) {
        if (node->shipOwnerColor() == helpless) {
            destroyShipsForShipType(node->shipType(), fleet, other, model.battlePlaceHexModel());
        }
    }
}

bool BattleStateNode::isAnyShipsCanFightForPlayerColor(const PlayerColorPtr& playerColor) {
    const auto& queue = battle().initiativeQueue();
    if (!queue) return false;
    auto gameModel = requireGameModel();
    for (const auto& node : *queue->initiativeQueueNodes()) {
        if (node->shipOwnerColor() != playerColor) continue;
        auto design =
            gameModel->shipDesignForTypeAndPlayerColor(RulesSupport::present(node->shipType()), playerColor);
        if (RulesSupport::present(design).hasCannonAbilities()) return true;
    }
    return false;
}

// A unit counts unless its type is already waiting to retreat. With one type waiting and another
// not, the colour is still involved.
bool BattleStateNode::isAnyShipsInvolvedInBattleForPlayerColor(const PlayerColorPtr& playerColor) {
    const auto& fleet = fleetOf(playerColor);
    if (!fleet) return false;
    const auto& pending = battle().retreatingQueue();
    for (const runtime::Value& v : *fleet->allFleetUnits()) {
        const auto& type = v.as<FleetUnit>()->shipType();
        if (!pending || !pending->containsInitiativeQueueNodeForShipType(type, playerColor)) return true;
    }
    return false;
}

// Removes all ships of one type in three places: the battle result, the board and the fleet.
// Leaving one out would make later turn, count or result checks disagree.
void BattleStateNode::destroyShipsForShipType(const ShipTypePtr& ownerShipType, const FleetPtr& ownerFleet,
                                              const PlayerColorPtr& byPlayerColor,
                                              const std::shared_ptr<model::board::HexModel>& hexModel) {
    auto gameModel = requireGameModel();
    auto& fleet = RulesSupport::present(ownerFleet);
    const auto owner = fleet.ownerColor();
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    // Read before destroyShips takes the ships off the board. A count of 3 writes three losses to
    // the result.
    int32_t count = sector.shipsPerPlayerAndType(RulesSupport::present(owner), RulesSupport::present(ownerShipType));
    auto& result = RulesSupport::present(gameModel->lastBattleResult());
    const std::string& species = RulesSupport::present(gameModel->speciesProfileForPlayerColor(owner)).name();
    for (int32_t i = 0; i < count; ++i) result.destroyShipType(ownerShipType, species, byPlayerColor);
    requireGameRules()->destroyShips(ownerShipType, count, hexModel, owner, gameModel);
    fleet.removeFleetUnits(ownerShipType);
}

void BattleStateNode::removeDestroyedUnitsFromRetreatingQueue() {
    BattleModel& model = battle();
    if (!model.retreatingQueue() || !model.retreatingHexModelIndexes()) return;
    auto& nodes = *model.retreatingQueue()->initiativeQueueNodes();
    auto& indexes = *model.retreatingHexModelIndexes();
    // Runs backwards so that a removal does not shift the entries still to be visited, and removes
    // the same position from both parallel lists.
    for (int32_t i = nodes.size() - 1; i >= 0; --i) {
        const auto& node = nodes.at(i);
        const auto& fleet = fleetOf(node->shipOwnerColor());
        if (fleet && fleet->shipCount(node->shipType()) > 0) continue;
        nodes.removeAt(i);
        indexes.removeAt(i);
    }
}

// Creates whichever list is absent and keeps existing ones, so retreats already announced survive.
void BattleStateNode::ensureRetreatingLists() {
    BattleModel& model = battle();
    if (!model.retreatingQueue()) model.setRetreatingQueue(std::make_shared<InitiativeQueue>());
    if (!model.retreatingHexModelIndexes()) model.setRetreatingHexModelIndexes(ArrayList::create());
}

bool BattleStateNode::isAnyRetreatPending() const {
    const auto& queue = battle().retreatingQueue();
    return queue && queue->size() > 0;
}

quandrel::arbiter::state::StateNodePtr BattleStateNode::attackPlanetState(
    const FleetPtr& attackerFleet, const std::shared_ptr<model::board::HexModel>& hexModel) {
    return quandrel::core::Node::create<AttackPlanetStateNode>(attackerFleet, hexModel);
}

}  // namespace tavimore::logic::state::game::phase::combat
