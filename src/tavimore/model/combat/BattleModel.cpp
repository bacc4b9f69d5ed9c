/*
 * Sets up a battle in one of three ways, copies it onto another board and lists its fields for
 * storage and equality. The three initializers differ in which fleet the caller hands in; a fleet
 * not handed in is built from that colour's ships on the hex. They touch neither the queues, the
 * retreat list nor the progress flags, which keep whatever values they had. The copy shares the
 * colours but gets fleets and queues of its own, and looks up its hex and current node again among
 * the copied objects.
 */
#include "tavimore/model/combat/BattleModel.h"

#include <string>
#include <utility>

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/PlayerColor.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::model::combat {

using orvik::collection::ArrayList;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(BattleModel, "com.veltrane.model.combat::BattleModel", runtime::Object,
                   .implements<orvik::object::Serializable>().implements<orvik::object::Equalable>())

namespace {
// Runs before the fleet is dereferenced for its owner and before any member is assigned, so a null
// fleet leaves the battle as it was. With side "defender" the message reads "the defender's fleet
// is required, not null".
void requireFleet(const FleetPtr& fleet, const char* side) {
    if (!fleet) throw runtime::error::TypeError(std::string("the ") + side + "'s fleet is required, not null");
}

// A null queue stays null instead of becoming an empty one, so the copy still tells a queue that
// was not set from one without nodes.
InitiativeQueuePtr copyOf(const InitiativeQueuePtr& queue) {
    if (!queue) return nullptr;
    auto copy = orvik::memory::makeShared<InitiativeQueue>();
    copy->initializeWithInitiativeQueue(*queue);
    return copy;
}
}  // namespace

void BattleModel::initialize(const std::shared_ptr<PlayerColor>& defenderColor,
                             const std::shared_ptr<PlayerColor>& attackerColor,
                             const std::shared_ptr<board::HexModel>& hexModel, bool isLastBattleOnHexModel) {
    // Both fleets first: a hex that cannot hold ships leaves the battle as it was.
    auto defenderFleet = Fleet::fleetForPlayerColor(defenderColor, hexModel);
    auto attackerFleet = Fleet::fleetForPlayerColor(attackerColor, hexModel);
    _defenderColor = defenderColor;
    _attackerColor = attackerColor;
    _battlePlaceHexModel = hexModel;
    _isLastBattleOnHexModel = isLastBattleOnHexModel;
    _defenderFleet = std::move(defenderFleet);
    _attackerFleet = std::move(attackerFleet);
}

void BattleModel::initializeWithDefenderFleet(const FleetPtr& defenderFleet,
                                              const std::shared_ptr<PlayerColor>& attackerColor,
                                              const std::shared_ptr<board::HexModel>& hexModel,
                                              bool isLastBattleOnHexModel) {
    requireFleet(defenderFleet, "defender");
    // Built while no member has been assigned yet, so an exception from here cannot leave the new
    // defender beside the old attacker.
    auto attackerFleet = Fleet::fleetForPlayerColor(attackerColor, hexModel);
    _defenderColor = defenderFleet->ownerColor();
    _attackerColor = attackerColor;
    _battlePlaceHexModel = hexModel;
    _isLastBattleOnHexModel = isLastBattleOnHexModel;
    // The pointer is shared with the caller, not copied: damage done to this fleet during the
    // battle shows through the caller's handle too.
    _defenderFleet = defenderFleet;
    _attackerFleet = std::move(attackerFleet);
}

void BattleModel::initializeWithAttackerFleet(const std::shared_ptr<PlayerColor>& defenderColor,
                                              const FleetPtr& attackerFleet,
                                              const std::shared_ptr<board::HexModel>& hexModel,
                                              bool isLastBattleOnHexModel) {
    requireFleet(attackerFleet, "attacker");
    auto defenderFleet = Fleet::fleetForPlayerColor(defenderColor, hexModel);
    _defenderColor = defenderColor;
    // The colour is taken from the fleet itself, so the two agree without the caller passing both.
    _attackerColor = attackerFleet->ownerColor();
    _battlePlaceHexModel = hexModel;
    _isLastBattleOnHexModel = isLastBattleOnHexModel;
    _defenderFleet = std::move(defenderFleet);
    _attackerFleet = attackerFleet;
}

std::shared_ptr<BattleModel> BattleModel::smartPartialCopyWithBattleModel(
    const std::shared_ptr<board::BoardModel>& boardModel) const {
    // Everything is filled into this local object and returned at the end, so an exception on the
    // way leaves this battle unchanged. The members are copied one by one; a member added to the
    // class needs its own step here or the copy keeps its default.
    auto copy = orvik::memory::makeShared<BattleModel>();
    copy->_isLastBattleOnHexModel = _isLastBattleOnHexModel;
    copy->_isMissilesProcessed = _isMissilesProcessed;
    copy->_isSpaceFightProcessed = _isSpaceFightProcessed;
    copy->_isAttackPopulationProcessed = _isAttackPopulationProcessed;
    copy->_isParticipatingAdded = _isParticipatingAdded;
    copy->_isStalemate = _isStalemate;
    copy->_attackerColor = _attackerColor;
    copy->_defenderColor = _defenderColor;
    if (_attackerFleet) {
        copy->_attackerFleet = orvik::memory::makeShared<Fleet>();
        copy->_attackerFleet->initializeWithFleet(*_attackerFleet);
    }
    if (_defenderFleet) {
        copy->_defenderFleet = orvik::memory::makeShared<Fleet>();
        copy->_defenderFleet->initializeWithFleet(*_defenderFleet);
    }
    if (_battlePlaceHexModel) {
        // Checked only when there is a hex to translate, so a battle without one can be copied
        // with a null board.
        if (!boardModel) throw runtime::error::TypeError("a battle is copied onto the copy's board, not null");
        // The index is what the two boards have in common: a hex with index 12 here becomes cell
        // 12 of the given board. Keeping the old pointer would tie the copy to this battle's
        // board.
        copy->_battlePlaceHexModel = boardModel->hexModelForIndex(_battlePlaceHexModel->idx());
    }
    if (_retreatingHexModelIndexes) {
        copy->_retreatingHexModelIndexes = ModelUtil::copyOf(_retreatingHexModelIndexes.get());
    }
    copy->_initiativeQueue = copyOf(_initiativeQueue);
    copy->_retreatingQueue = copyOf(_retreatingQueue);
    // The combat state that resumes the copy finds its current node by
    // identity, so it must be a node of the copied queue.
    if (_currentInitiativeQueueNode && copy->_initiativeQueue) {
        // The search runs in the copied queue with the original node, so it matches by value, and
        // the queue must already be copied. If the nodes at 1 and 3 are equal and the current one
        // is at 3, the copy resumes at 1. With no match the index is negative and the copy's
        // current node stays null.
        const auto& nodes = copy->_initiativeQueue->initiativeQueueNodes();
        int32_t index = nodes->indexOf(Value(_currentInitiativeQueueNode));
        if (index >= 0) copy->_currentInitiativeQueueNode = copy->_initiativeQueue->get(index);
    }
    return copy;
}

const orvik::record::FieldTable<BattleModel>& BattleModel::fields() {
    // Built on the first call and reused afterwards. The rows must stay in this order, because it
    // is the order of the stored keys.
    static const orvik::record::FieldTable<BattleModel> table =
        orvik::record::FieldTable<BattleModel>()
        .boolean("isLastBattleOnHexModel", &BattleModel::_isLastBattleOnHexModel)
        .object("attackerColor", &BattleModel::_attackerColor)
        .object("defenderColor", &BattleModel::_defenderColor)
        .object("attackerFleet", &BattleModel::_attackerFleet)
        .object("defenderFleet", &BattleModel::_defenderFleet)
        .object("battlePlaceHexModel", &BattleModel::_battlePlaceHexModel)
        .object("initiativeQueue", &BattleModel::_initiativeQueue)
        .object("currentInitiativeQueueNode", &BattleModel::_currentInitiativeQueueNode)
        .object("retreatingQueue", &BattleModel::_retreatingQueue)
        .optionalList("retreatingHexModelIndexes", &BattleModel::_retreatingHexModelIndexes)
        .boolean("isMissilesProcessed", &BattleModel::_isMissilesProcessed)
        .boolean("isSpaceFightProcessed", &BattleModel::_isSpaceFightProcessed)
        .boolean("isAttackPopulationProcessed", &BattleModel::_isAttackPopulationProcessed)
        .boolean("isParticipatingAdded", &BattleModel::_isParticipatingAdded)
        .boolean("isStalemate", &BattleModel::_isStalemate);
    return table;
}

}  // namespace tavimore::model::combat
